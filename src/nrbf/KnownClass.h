#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nrbf/ClassSchema.h"

namespace nrbf {

// A schema together with the bytes its class record carries between the
// object id and the library id (name, member names, types), worked out once:
// writing copies them, and reading a stream that carries exactly them skips
// parsing them again.
class KnownClass {
public:
    explicit KnownClass(ClassSchema schema);

    const ClassSchema& GetSchema() const { return mSchema; }
    std::span<const uint8_t> GetLayoutBytes() const { return mLayoutBytes; }

    // The layout bytes of any schema, as the .NET BinaryFormatter writes them.
    static std::vector<uint8_t> LayoutBytesOf(const ClassSchema& schema);

private:
    ClassSchema mSchema;
    std::vector<uint8_t> mLayoutBytes;
};

}  // namespace nrbf
