# Turns the authored training activities and schedules of a folder into a C++ source
# holding each file's name and bytes, so that the world builder carries them inside itself:
#   cmake -DINPUT=<folder> -DOUTPUT=<source> -P embed_training.cmake
# The source defines `authored_training_files` (world_training.h), sorted by file name.
file(GLOB files RELATIVE ${INPUT} ${INPUT}/*.tat ${INPUT}/*.tsc)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS files)
  file(READ ${INPUT}/${name} content HEX)
  string(LENGTH "${content}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  string(REGEX MATCH "^(.*)(\\.[a-z]+)$" matched "${name}")
  string(APPEND arrays "const unsigned char file_${index}[] = {\n${bytes}0x00};\n")
  string(APPEND entries "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\", file_${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}
  "#include \"tools/world_builder/world_training.h\"\n\nnamespace {\n${arrays}} // namespace\n\n"
  "extern const AUTHORED_TRAINING_FILE authored_training_files[] = {\n${entries}};\n"
  "extern const int32_t authored_training_file_count = ${index};\n")
