// Values taken one after another from a fuzz input: settings, counts and samples that a
// target builds its record from. Once the input runs out every value is zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzBytes {
  public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T> T Next()
    {
        T v{};
        if (used_ + sizeof(T) <= size_)
            std::memcpy(&v, data_ + used_, sizeof(T));
        used_ += sizeof(T);
        return v;
    }
    // True while bytes are left.
    bool Left() const { return used_ < size_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};
