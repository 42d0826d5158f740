#pragma once

// True in the build under AddressSanitizer, which runs many times slower. The longest tests do a
// share of their work there: the plain build runs all of it for the results, and the sanitizers,
// which look for memory faults and undefined behaviour in the code those runs pass through, find
// them in a share as well.
#if defined(__SANITIZE_ADDRESS__)
#define GALDMERE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GALDMERE_SANITIZED 1
#endif
#endif

#ifdef GALDMERE_SANITIZED
inline constexpr bool SANITIZED_BUILD = true;
#else
inline constexpr bool SANITIZED_BUILD = false;
#endif
