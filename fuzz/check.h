// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

// Fails the fuzz run with the broken property named.
#define check(ok)                                                                                  \
    do {                                                                                           \
        if (!(ok)) {                                                                               \
            std::fprintf(stderr, "property broken: %s\n", #ok);                                    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
