#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nrbf {

enum class MemberType : uint8_t { String, Int32, Bool, Int32Array };

const char* MemberTypeName(MemberType type);

// A member as stored; strings and arrays may be null (std::monostate).
using MemberValue = std::variant<std::monostate, std::string, int32_t, bool, std::vector<int32_t>>;

struct Member {
    std::string mName;
    MemberType mType = MemberType::Int32;
    MemberValue mValue;

    bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
};

}  // namespace nrbf
