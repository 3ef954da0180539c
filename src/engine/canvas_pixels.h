#pragma once
// CanvasPixels: the zero-filled pixel block under a window's cairo canvas. It comes
// from calloc, whose fresh memory is already zero (transparent), so the pages of a
// canvas nothing draws on are never written and take no resident memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

class CanvasPixels {
public:
    // count zero pixels; none when count is 0 or the memory cannot be had.
    void allocate(std::size_t count)
    {
        pixels.reset(count ? static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t))) : nullptr);
        length = pixels ? count : 0;
    }
    void release()
    {
        pixels.reset();
        length = 0;
    }
    std::uint32_t* data() const { return pixels.get(); }
    std::size_t size() const { return length; }
    std::uint32_t& operator[](std::size_t i) const { return pixels[i]; }

private:
    struct Free {
        void operator()(std::uint32_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint32_t[], Free> pixels;
    std::size_t length = 0;
};
