/*
 * Reads little-endian integers, length-prefixed strings and raw byte runs from a span while moving
 * one cursor, mPos. Each read first compares its need with Remaining, so mPos never passes the end
 * and the unsigned subtraction in Remaining cannot wrap. Strings and byte runs are handed out as
 * views, so the input has to outlive them.
 */
#include "nrbf/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace nrbf {

bool ByteReader::ReadByte(uint8_t& out) {
    if (Remaining() < 1) {
        return false;
    }
    out = mBytes[mPos++];
    return true;
}

bool ByteReader::ReadInt32(int32_t& out) {
    if (Remaining() < 4) {
        return false;
    }
    const uint8_t* p = mBytes.data() + mPos;
    out =
        static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    mPos += 4;
    return true;
}

bool ByteReader::ReadStringView(std::string_view& out, size_t maxBytes, bool& tooLong,
                                bool& badUtf8) {
    tooLong = false;
    badUtf8 = false;
    uint32_t length = 0;
    // At most five length bytes; the fifth may only carry the top bits of 31.
    for (int shift = 0;; shift += 7) {
        uint8_t part = 0;
        if (!ReadByte(part)) {
            return false;
        }
        // Four groups of 7 bits are in place by now, which leaves 3 of the 31 bits; a part above
        // 0x07 would overflow them or announce a sixth byte.
        if (shift == 28 && part > 0x07) {
            tooLong = true;
            return false;
        }
        // Low groups come first: the bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300.
        length |= static_cast<uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) {
            break;
        }
    }
    if (length > maxBytes) {
        tooLong = true;
        return false;
    }
    // A failure here leaves the cursor behind the length bytes, so the caller has to stop rather
    // than try again.
    if (Remaining() < length) {
        return false;
    }
    const uint8_t* start = mBytes.data() + mPos;
    if (!IsValidUtf8(start, length)) {
        badUtf8 = true;
        return false;
    }
    out = std::string_view(reinterpret_cast<const char*>(start), length);
    mPos += length;
    return true;
}

bool ByteReader::ReadBytes(std::span<const uint8_t>& out, size_t count) {
    if (Remaining() < count) {
        return false;
    }
    out = mBytes.subspan(mPos, count);
    mPos += count;
    return true;
}

bool ByteReader::SkipIfNext(std::span<const uint8_t> expected) {
    if (Remaining() < expected.size() ||
        !std::equal(expected.begin(), expected.end(),
                    mBytes.begin() + static_cast<std::ptrdiff_t>(mPos))) {
        return false;
    }
    mPos += expected.size();
    return true;
}

bool ByteReader::ReadInt32Array(std::vector<int32_t>& out, size_t count) {
    // Dividing keeps a huge count from wrapping, and testing before the resize ties the allocation
    // to bytes that are present.
    if (Remaining() / 4 < count) {
        return false;
    }
    out.resize(count);
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (count == 0) {
        return true;
    }
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out.data(), mBytes.data() + mPos, count * 4);
        mPos += count * 4;
    } else {
        for (int32_t& value : out) {
            ReadInt32(value);
        }
    }
    return true;
}

bool IsValidUtf8(const uint8_t* data, size_t size) {
    size_t i = 0;
    while (i < size) {
        // Names and most texts are ASCII: skip eight such bytes at a time.
        uint64_t word = 0;
        if (size - i >= 8 &&
            (std::memcpy(&word, data + i, 8), (word & 0x8080808080808080ull) == 0)) {
            i += 8;
            continue;
        }
        const uint8_t lead = data[i];
        size_t extra = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The sequence takes extra + 1 bytes: lead 0xE2 has extra 2, so with two bytes left 2 <= 2
        // fails.
        if (size - i <= extra) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            const uint8_t next = data[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each step adds six bits: 0xE2 0x82 0xAC builds 0x2, 0x82, then 0x20AC.
            code = code << 6 | (next & 0x3F);
        }
        static constexpr uint32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms such as 0xC0 0x80 for 0, values past the Unicode range, and
        // surrogates.
        if (code < MIN_FOR_LENGTH[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace nrbf
