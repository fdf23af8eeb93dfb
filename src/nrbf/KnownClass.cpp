/*
 * Builds the byte run that describes a class in the stream, once per schema, from the class name,
 * the member count, all names, all kind bytes and then the primitive types. Reading compares this
 * run byte for byte, so the order must not change.
 */
#include "nrbf/KnownClass.h"

#include "nrbf/ByteWriter.h"
#include "nrbf/RecordType.h"

namespace nrbf {

namespace {

// Both tables are indexed by MemberType and must follow the order of that enum.
constexpr BinaryType BINARY_TYPES[] = {BinaryType::String, BinaryType::Primitive,
                                       BinaryType::Primitive, BinaryType::PrimitiveArray};
constexpr PrimitiveType PRIMITIVE_TYPES[] = {PrimitiveType::Int32, PrimitiveType::Int32,
                                             PrimitiveType::Boolean, PrimitiveType::Int32};

}  // namespace

KnownClass::KnownClass(ClassSchema schema)
    : mSchema(std::move(schema)), mLayoutBytes(LayoutBytesOf(mSchema)) {}

std::vector<uint8_t> KnownClass::LayoutBytesOf(const ClassSchema& schema) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.WriteString(schema.mClassName);
    out.WriteInt32(static_cast<int32_t>(schema.mMembers.size()));
    for (const ExpectedMember& member : schema.mMembers) {
        out.WriteString(member.mName);
    }
    for (const ExpectedMember& member : schema.mMembers) {
        out.WriteByte(static_cast<uint8_t>(BINARY_TYPES[static_cast<size_t>(member.mType)]));
    }
    for (const ExpectedMember& member : schema.mMembers) {
        // Strings have no extra type byte, so their entry in PRIMITIVE_TYPES is never written.
        if (member.mType != MemberType::String) {
            out.WriteByte(static_cast<uint8_t>(PRIMITIVE_TYPES[static_cast<size_t>(member.mType)]));
        }
    }
    return bytes;
}

}  // namespace nrbf
