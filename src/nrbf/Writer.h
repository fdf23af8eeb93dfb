#pragma once

#include <cstdint>
#include <vector>

#include "nrbf/ClassRecord.h"

namespace nrbf {

// Writes one plain object the way the .NET BinaryFormatter does: header,
// the library, the class with member names and types, strings inline,
// arrays as references followed by their records in member order, then the
// end record. Object ids follow the formatter's order (root 1, library 2,
// then each string and array as its member is reached).
class Writer {
public:
    static std::vector<uint8_t> Write(const ClassRecord& record);
    static void Write(const ClassRecord& record, std::vector<uint8_t>& out);
};

}  // namespace nrbf
