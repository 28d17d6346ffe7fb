// Marks a routine that runs over whole traces to be compiled twice, for the wide vector
// registers of current x86 processors and for any: the program picks one at start-up.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__clang__)
#define KESTRAIL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KESTRAIL_VECTOR_CLONES
#endif
