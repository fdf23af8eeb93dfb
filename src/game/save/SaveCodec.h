/*
 * Turns a save record into an object stream and back by walking one table of member pointers. The
 * constructor derives the class schema from that table, and Encode and Decode then visit the table
 * in the same order, so value number i belongs to field number i. Each visit picks the stream type
 * from the C++ type of the member. A codec doesn't change after construction, and one object can
 * serve any number of records.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/save/SaveField.h"
#include "nrbf/ClassSchema.h"
#include "nrbf/KnownClass.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

// The library name our save streams carry (any name is accepted on reading).
inline constexpr const char* SAVE_LIBRARY_NAME =
    "Gorvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Maps a save record onto its object stream through its member table, so the
// member list is written down once per record.
template <class Record>
class SaveCodec {
public:
    // The table is viewed, not copied, so it must live at least as long as the codec.
    SaveCodec(const char* className, std::span<const SaveField<Record>> fields)
        : mFields(fields), mClass(SchemaOf(className, fields)) {}

    const nrbf::ClassSchema& GetSchema() const { return mClass.GetSchema(); }

    std::vector<uint8_t> Encode(const Record& record) const {
        std::vector<uint8_t> bytes;
        nrbf::Writer writer(bytes, mClass, SAVE_LIBRARY_NAME);
        for (const SaveField<Record>& field : mFields) {
            std::visit(
                [&](auto pointer) {
                    // The lambda is instantiated once per pointer type of SaveField. Decaying the
                    // type strips const and the reference, without which none of the is_same_v
                    // tests below would match.
                    const auto& value = record.*pointer;
                    using Value = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, SaveArray>) {
                        // An absent array is written as null and an empty one as an array of
                        // length zero, so the difference survives a save and load.
                        writer.Int32Array(value ? &*value : nullptr);
                    } else if constexpr (std::is_same_v<Value, std::string>) {
                        writer.String(&value);
                    } else if constexpr (std::is_same_v<Value, bool>) {
                        writer.Bool(value);
                    } else {
                        // Only int32_t is left here. A new alternative in SaveField would also
                        // land in this branch unless it gets its own.
                        writer.Int32(value);
                    }
                },
                field.mMember);
        }
        // The stream is complete only after Finish, so it must come before the bytes are returned.
        writer.Finish();
        return bytes;
    }

    // Fills `out` only when the whole stream is a record of this class.
    bool Decode(std::span<const uint8_t> bytes, Record& out, std::string& error) const {
        nrbf::ExpectedResult result = nrbf::Reader::ReadExpected(bytes, mClass);
        if (!result.mOk) {
            error = result.mError;
            return false;
        }
        // Filled aside and moved to `out` at the end, so a refused stream leaves the caller's
        // record as it was and no old value of `out` mixes with the loaded ones.
        Record record;
        for (size_t i = 0; i < mFields.size(); ++i) {
            // Pairing by index relies on ReadExpected giving one value per schema member in schema
            // order, which is the order SchemaOf took from the table.
            nrbf::MemberValue& stored = result.mValues[i];
            std::visit(
                [&](auto pointer) {
                    auto& value = record.*pointer;
                    using Value = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, SaveArray>) {
                        if (auto* array = std::get_if<std::vector<int32_t>>(&stored)) {
                            value = std::move(*array);
                        } else {
                            // Anything but an int32 array, such as a stored null, makes the member
                            // absent rather than empty.
                            value.reset();
                        }
                    } else if (auto* held = std::get_if<Value>(&stored)) {
                        value = std::move(*held);
                    } else {
                        value = Value{};  // a null string reads as empty
                    }
                },
                mFields[i].mMember);
        }
        out = std::move(record);
        return true;
    }

private:
    static nrbf::ClassSchema SchemaOf(const char* className,
                                      std::span<const SaveField<Record>> fields) {
        nrbf::ClassSchema schema;
        schema.mClassName = className;
        for (const SaveField<Record>& field : fields) {
            schema.mMembers.push_back({field.mName, TypeOf(field)});
        }
        return schema;
    }
    static nrbf::MemberType TypeOf(const SaveField<Record>& field) {
        // Indexed by the position of the pointer type in SaveField's variant: string 0, int32_t 1,
        // bool 2, SaveArray 3. A pointer to an int32_t member has index 1 and gives Int32.
        // Reordering the variant without this array would give members the wrong type in the
        // schema.
        constexpr nrbf::MemberType TYPES[] = {nrbf::MemberType::String, nrbf::MemberType::Int32,
                                              nrbf::MemberType::Bool, nrbf::MemberType::Int32Array};
        return TYPES[field.mMember.index()];
    }

    std::span<const SaveField<Record>> mFields;
    nrbf::KnownClass mClass;
};
