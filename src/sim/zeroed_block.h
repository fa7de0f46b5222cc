#pragma once
// ZeroedBlock: a block of doubles that are all zero from the start, owned alone and freed on
// destruction; move-only. Large blocks come straight from the system as fresh pages, which are
// zero already, so nothing writes them before their first user does; small ones come from the
// heap, zero-filled. Not thread-safe; a block may be handed from thread to thread.
//
// The POSIX mmap and madvise calls behind this are the one place the sim layer goes past the
// standard library, because first-touch page faults dominate the walk: it writes every double of
// its block once, and on these machines a fault per 4 KiB page costs far more than the arithmetic.
// A 2 MiB-aligned mapping with the huge-page hint takes one fault per 2 MiB instead, and skips the
// zero-fill pass a std::vector would make. Without <sys/mman.h> every block is on the heap.

#include <cstddef>
#include <memory>

namespace sim {

class ZeroedBlock {
public:
    // Blocks of at least this many bytes are mapped; smaller ones are on the heap.
    static constexpr std::size_t mapping_threshold_bytes = std::size_t{4} << 20;

    ZeroedBlock() = default;
    // `count` doubles, all zero; throws std::bad_alloc when the memory cannot be had.
    explicit ZeroedBlock(std::size_t count);
    ~ZeroedBlock();

    ZeroedBlock(ZeroedBlock&& other) noexcept;
    ZeroedBlock& operator=(ZeroedBlock&& other) noexcept;
    ZeroedBlock(const ZeroedBlock&) = delete;
    ZeroedBlock& operator=(const ZeroedBlock&) = delete;

    double* data() { return data_; }
    const double* data() const { return data_; }
    std::size_t size() const { return size_; } // doubles; 0 once moved from

private:
    void release() noexcept;

    double* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_bytes_ = 0;   // length of the mapping at data_, 0 for a heap block
    std::unique_ptr<double[]> heap_; // owns data_ when it is not mapped
};

} // namespace sim
