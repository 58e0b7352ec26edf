#pragma once
// Prefetch: asks the processor to start loading the cache line that holds an address, for a
// walk that knows which records it will read a few steps ahead. A hint only: it never
// faults and changes nothing, so any address may be passed (null too).

namespace engine {

inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

}  // namespace engine
