#pragma once
// SharedFileBuffer: while one lives on a thread, the data tables loading there read each file
// of up to kLimit bytes into one buffer that keeps its pages from file to file, instead of
// taking fresh pages for every file (DataManager::CreateTables holds one on each thread it
// loads tables on). A larger file still gets pages of its own, handed back as its rows are
// read. The buffer goes when the scope ends; a scope opened inside another one adds nothing.
// Defined with the loader (DataParser.cpp).

#include <cstddef>

class SharedFileBuffer {
public:
    static constexpr std::size_t kLimit = 4u << 20;

    SharedFileBuffer();
    ~SharedFileBuffer();
    SharedFileBuffer(const SharedFileBuffer&) = delete;
    SharedFileBuffer& operator=(const SharedFileBuffer&) = delete;

    // The loader's side: room for `size` bytes in this thread's buffer, lent until
    // GiveBack, or null (no scope, too large, lent already, or no memory).
    static char* Lend(std::size_t size);
    static void GiveBack();

private:
    bool owner_ = false;  // the outermost scope of its thread
};
