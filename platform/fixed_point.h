// The scaler's fixed-point arithmetic: 16.16 values (scale factors, matrix entries, pixels
// per em, advances) held in signed 32 bits. Products and quotients truncate toward zero
// and take the sign of the operation; results past 32 bits wrap.
#pragma once

#include <cstdint>

struct SCALER_MEMORY;

int32_t fixed_multiply(int32_t a, int32_t b);
// a / b; a zero divisor raises 10010 through the memory handler's exit, since the values
// come from the font file.
int32_t fixed_divide(SCALER_MEMORY *memory, int32_t a, int32_t b);
// The same steps with 64-bit operands, for quotients whose terms are products of two
// coordinate differences; equal to fixed_divide wherever both fit 32 bits.
int32_t fixed_divide_wide(SCALER_MEMORY *memory, int64_t a, int64_t b);
// The length of the vector (x, y), by three steps of Newton's method.
int32_t vector_length(SCALER_MEMORY *memory, int32_t x, int32_t y);
