# Turns an authored text file into a C++ source holding its bytes, so that a program
# carries the file inside itself:
#   cmake -DINPUT=<file> -DOUTPUT=<source> -DNAME=<identifier> -P embed_text.cmake
# The source defines `const unsigned char NAME[]` (the bytes and a closing zero) and
# `const int32_t NAME_size` (the byte count without the zero).
file(READ ${INPUT} content HEX)
string(LENGTH "${content}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
  "#include <cstdint>\n\nextern const unsigned char ${NAME}[] = {\n${bytes}0x00};\n"
  "extern const int32_t ${NAME}_size = ${size};\n")
