#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nrbf/ByteReader.h"
#include "nrbf/ClassRecord.h"
#include "nrbf/ClassSchema.h"
#include "nrbf/KnownClass.h"
#include "nrbf/Limits.h"
#include "nrbf/RecordType.h"

namespace nrbf {

struct ReadResult {
    std::optional<ClassRecord> mRecord;
    std::string mError;  // set when mRecord is empty
};

// The root's values in the order of an expected class's members.
struct ExpectedResult {
    bool mOk = false;
    std::vector<MemberValue> mValues;
    std::string mError;  // set when not mOk
};

// Reads a stream holding one plain object and returns its root's strings,
// int32s, bools and int32 arrays; an int64 member counts as the int32 of its
// low half, and members of any other type (doubles, lists, other objects)
// are read and stepped over, as the .NET BinaryFormatter reads a file into a
// class that lacks them. The input is untrusted: every count is bounded,
// every reference checked, and what cannot be parsed is refused with a
// message rather than guessed at.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes, const Limits& limits = {});

    static ReadResult Read(std::span<const uint8_t> bytes, const Limits& limits = {});
    // Reads the root and requires it to fit `expected` (ClassSchema::Match).
    static ExpectedResult ReadExpected(std::span<const uint8_t> bytes, const ClassSchema& expected,
                                       const Limits& limits = {});
    // The same; a class record carrying exactly the known layout is not parsed again.
    static ExpectedResult ReadExpected(std::span<const uint8_t> bytes, const KnownClass& expected,
                                       const Limits& limits = {});

    ReadResult ReadRoot();
    ExpectedResult ReadRoot(const ClassSchema& expected);

private:
    // How one member is written: its kind and, for primitives and their
    // arrays, the primitive type.
    struct StreamType {
        BinaryType mKind = BinaryType::Primitive;
        PrimitiveType mPrimitive = PrimitiveType::Int32;
    };
    // Names are views into the input or the known class, which outlive the reader.
    struct ClassLayout {
        std::string_view mName;
        std::optional<int32_t> mLibraryId;  // none for system classes
        std::vector<std::string_view> mNames;
        std::vector<StreamType> mStreamTypes;
        // The save-record type of each member; none for a type a save never holds.
        std::vector<std::optional<MemberType>> mTypes;
        bool mKnown = false;  // exactly the known class's layout
    };
    // Objects already moved into the result, by id, for a second reference.
    using TakenObjects = std::vector<std::pair<int32_t, const MemberValue*>>;
    struct PendingValue {
        enum class Kind : uint8_t { Null, Int32, Bool, Reference } mKind = Kind::Null;
        int32_t mValue = 0;
    };
    // What is being read, put into words only when reading it fails, so a
    // stream that reads well builds no messages.
    struct Where {
        std::string_view mWhat;                 // "member", "array element", ...
        std::optional<std::string_view> mName;  // quoted after it
        std::optional<std::string_view> mClass;
        std::string Text() const;
    };
    struct ClassInstance {
        size_t mLayout = 0;
        std::vector<PendingValue> mValues;
    };
    // Objects a save record never holds (other arrays) are kept as monostate.
    using Object = std::variant<std::monostate, std::string, std::vector<int32_t>, ClassInstance>;

    bool Fail(const std::string& message);
    bool ReadHeader();
    bool ReadRecords();
    bool ReadLibrary();
    // One object record whose tag was read; `id` is the object's id.
    bool ReadObject(uint8_t tag, int32_t& id, size_t depth);
    bool ReadClassLayout(bool system, int32_t& objectId, size_t depth);
    bool ReadClassWithId(int32_t& objectId, size_t depth);
    bool TakeKnownLayout(ClassLayout& layout);
    bool ReadMemberTypes(ClassLayout& layout);
    bool ReadStreamTypeInfo(StreamType& type, const Where& where);
    bool ReadMemberValues(int32_t objectId, size_t layoutIndex, size_t depth);
    bool ReadPrimitive(PrimitiveType type, PendingValue& value, const Where& where);
    // A value of a member or array element that is not a primitive; a null
    // run covers this value and `nullRun` more after it, of at most `left`.
    bool ReadReferenceValue(PendingValue& value, size_t& nullRun, size_t left, const Where& where,
                            size_t depth);
    bool ReadObjectString(int32_t& id);
    bool ReadPrimitiveArray(int32_t& id);
    bool ReadObjectArray(int32_t& id, size_t depth);
    bool ReadBinaryArray(int32_t& id, size_t depth);
    bool ReadElements(size_t count, const StreamType& type, size_t depth);
    bool ReadObjectId(int32_t& id);
    bool ReadLimitedString(std::string& out, const char* what);
    bool ReadLimitedView(std::string_view& out, const char* what, size_t maxBytes);
    bool ReadArrayLength(int32_t& length);
    static std::optional<MemberType> SaveTypeOf(const StreamType& type);
    static StreamType StreamTypeOf(MemberType type);
    bool ReadAll();
    bool AddObject(int32_t id, Object object);
    bool IndexObjects();
    Object* FindObject(int32_t id);
    const ClassInstance* Root();
    bool ResolveValue(const ClassInstance& root, size_t index, MemberValue& out,
                      TakenObjects& taken);

    ByteReader mIn;
    const KnownClass* mKnown = nullptr;
    Limits mLimits;
    size_t mInputSize;
    std::string mError;
    int32_t mRootId = 0;
    std::map<int32_t, std::string_view> mLibraries;
    std::vector<ClassLayout> mLayouts;
    std::map<int32_t, size_t> mLayoutByObject;
    std::vector<std::pair<int32_t, Object>> mObjects;  // sorted by id once read
};

}  // namespace nrbf
