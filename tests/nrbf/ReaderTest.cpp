/*
 * Feeds nrbf::Reader streams put together record by record with StreamBuilder, and checks which it
 * accepts, what it returns and how it refuses the rest. Two tables drive the parameterized tests:
 * a legal row pairs a stream with a check of the resulting record, a bad row with a piece of the
 * expected message. Further tests damage the one good stream from ValidStream by cutting it and by
 * flipping bits. A new case normally needs only a new table row.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "StreamBuilder.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

using namespace type_bytes;
using nrbf::RecordType;

// Root class "R" with a string, an int, a bool and an int array.
StreamBuilder& RootClass(StreamBuilder& b) {
    // Stops before the member values, so the caller must add them in the order s, i, f, a. The
    // type bytes are four kinds followed by the codes of those that need one: INT32 for i, BOOL
    // for f and INT32 for the elements of a. The string needs none.
    return b.Header().Library(2, "L").Class(
        1, "R", {"s", "i", "f", "a"},
        {STRING, PRIMITIVE, PRIMITIVE, PRIMITIVE_ARRAY, INT32, BOOL, INT32});
}

std::vector<uint8_t> ValidStream() {
    StreamBuilder b;
    // The string sits inline as the value of s, while the array is only referenced as 4 inside the
    // object and defined after it.
    RootClass(b).String(3, "hi").Int(5).Byte(1).Ref(4).IntArray(4, {7, 8}).End();
    return b.Bytes();
}

TEST(ReaderTest, ReadsAPlainObject) {
    const nrbf::ReadResult result = nrbf::Reader::Read(ValidStream());
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(result.mRecord) << result.mError;
    const nrbf::ClassRecord& r = *result.mRecord;
    EXPECT_EQ(r.mClassName, "R");
    EXPECT_EQ(r.mLibraryName, "L");
    ASSERT_EQ(r.mMembers.size(), 4u);
    EXPECT_EQ(std::get<std::string>(r.mMembers[0].mValue), "hi");
    EXPECT_EQ(std::get<int32_t>(r.mMembers[1].mValue), 5);
    EXPECT_EQ(std::get<bool>(r.mMembers[2].mValue), true);
    EXPECT_EQ(std::get<std::vector<int32_t>>(r.mMembers[3].mValue), (std::vector<int32_t>{7, 8}));
}

struct LegalCase {
    const char* mName;
    std::function<void(StreamBuilder&)> mBuild;
    std::function<void(const nrbf::ClassRecord&)> mCheck;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// a dump of the struct's bytes.
void PrintTo(const LegalCase& c, std::ostream* os) {
    *os << c.mName;
}

class ReaderLegalTest : public testing::TestWithParam<LegalCase> {};

TEST_P(ReaderLegalTest, Accepts) {
    StreamBuilder b;
    GetParam().mBuild(b);
    const nrbf::ReadResult result = nrbf::Reader::Read(b.Bytes());
    // Stops here on a refusal, so mCheck can take a real record for granted.
    ASSERT_TRUE(result.mRecord) << result.mError;
    GetParam().mCheck(*result.mRecord);
}

const LegalCase LEGAL_CASES[] = {
    {"BytesAfterTheEndRecord",
     [](StreamBuilder& b) { RootClass(b).String(3, "hi").Int(5).Byte(1).Null().End().Byte(0); },
     [](const nrbf::ClassRecord& r) { EXPECT_EQ(std::get<int32_t>(r.mMembers[1].mValue), 5); }},
    {"BoolByteOfTwoIsTrue",
     [](StreamBuilder& b) { RootClass(b).String(3, "hi").Int(5).Byte(2).Null().End(); },
     [](const nrbf::ClassRecord& r) { EXPECT_EQ(std::get<bool>(r.mMembers[2].mValue), true); }},
    {"Int64GivesItsLowHalf",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L").Class(1, "R", {"x", "y"}, {PRIMITIVE, PRIMITIVE, INT64, INT64});
         // Each Int64 is written as two Ints, low half first. 5000000000 is 1 * 4294967296 +
         // 705032704, so its halves are 705032704 and 1, and the reader keeps the first.
         b.Int(123456).Int(0).Int(705032704).Int(1).End();  // 123456 and 5000000000
     },
     [](const nrbf::ClassRecord& r) {
         EXPECT_EQ(std::get<int32_t>(r.mMembers[0].mValue), 123456);
         EXPECT_EQ(std::get<int32_t>(r.mMembers[1].mValue), 705032704);
     }},
    {"MembersOfOtherTypesAreSteppedOver",
     [](StreamBuilder& b) {
         // A double, a List<int> and an object that refers to itself around an int.
         b.Header().Library(2, "L").Tag(RecordType::ClassWithMembersAndTypes).Int(1).Str("R");
         // Written by hand because StreamBuilder::Class takes type information as plain bytes, and
         // the SYSTEM_CLASS and CLASS kinds need strings there.
         b.Int(4).Str("d").Str("list").Str("self").Str("i");
         // Four kinds come first, then the details in member order: DOUBLE for d, a class name for
         // list, a class name and library 2 for self, INT32 for i. The last Int(2) of this group
         // is the library of R itself.
         b.Byte(PRIMITIVE).Byte(SYSTEM_CLASS).Byte(CLASS).Byte(PRIMITIVE).Byte(DOUBLE);
         b.Str("System.Collections.Generic.List`1[[System.Int32]]").Str("Other").Int(2);
         b.Byte(INT32).Int(2);
         // The values of R: 0 and 0x40040000 are the low and high halves of the double 2.5, then
         // come two references and the int. Stepping over d by anything but eight bytes would lose
         // the 77.
         b.Int(0).Int(0x40040000).Ref(3).Ref(4).Int(77);
         b.Tag(RecordType::SystemClassWithMembersAndTypes).Int(3).Str("List");
         b.Int(3).Str("_items").Str("_size").Str("_version");
         b.Byte(PRIMITIVE_ARRAY)
             .Byte(PRIMITIVE)
             .Byte(PRIMITIVE)
             .Byte(INT32)
             .Byte(INT32)
             .Byte(INT32);
         // Values of the list: its items are array 5, defined further down, then a size of 2 and a
         // version of 1. A system class has no library id before them.
         b.Ref(5).Int(2).Int(1);
         b.Tag(RecordType::ClassWithMembersAndTypes).Int(4).Str("Other").Int(1).Str("me");
         // The first Int(2) belongs to the type of "me", the second is the library of this class.
         // Ref(4) then points back at the object itself, so following references without a stop
         // would never finish.
         b.Byte(CLASS).Str("Other").Int(2).Int(2).Ref(4);
         b.IntArray(5, {1, 2}).End();
     },
     [](const nrbf::ClassRecord& r) {
         // Members of unsupported types are left out of the record altogether, so "i" moves up to
         // index 0.
         ASSERT_EQ(r.mMembers.size(), 1u);
         EXPECT_EQ(r.mMembers[0].mName, "i");
         EXPECT_EQ(std::get<int32_t>(r.mMembers[0].mValue), 77);
     }},
    {"ArraysOfOtherKindsAreSteppedOver",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L").Class(1, "R", {"o", "i"}, {OBJECT_ARRAY, PRIMITIVE, INT32});
         b.Ref(3).Int(9);
         // Four elements are announced: a typed double, a string and a run of two nulls, 1 + 1 + 2
         // = 4. Counting the run as one element would make the reader take the next record as part
         // of this array.
         b.Tag(RecordType::ArraySingleObject).Int(3).Int(4);
         b.Tag(RecordType::MemberPrimitiveTyped).Byte(DOUBLE).Int(0).Int(0);
         b.String(6, "s").Tag(RecordType::ObjectNullMultiple256).Byte(2);
         // An array of two dimensions, 2 by 3, whose elements are doubles.
         b.Tag(RecordType::BinaryArray).Int(7).Byte(2).Int(2).Int(2).Int(3).Byte(PRIMITIVE);
         b.Byte(DOUBLE);
         // 2 * 3 doubles of eight bytes each make 48 bytes, or 12 Ints.
         for (int i = 0; i < 12; ++i) {
             b.Int(0);
         }
         b.End();
     },
     [](const nrbf::ClassRecord& r) {
         ASSERT_EQ(r.mMembers.size(), 1u);
         EXPECT_EQ(std::get<int32_t>(r.mMembers[0].mValue), 9);
     }},
    {"LongLibraryName",
     [](StreamBuilder& b) {
         // A length above 127 needs more than one prefix byte: 5000 is 39 * 128 + 8, stored as
         // 0x88 0x27.
         b.Header().Library(2, std::string(5000, 'L')).Class(1, "R", {"i"}, {PRIMITIVE, INT32});
         b.Int(3).End();
     },
     [](const nrbf::ClassRecord& r) { EXPECT_EQ(r.mLibraryName.size(), 5000u); }},
    {"StringReferencedTwice",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L").Class(1, "R", {"x", "y"}, {STRING, STRING});
         // The second member holds only the id of the first one's string, so both must end up with
         // the same text.
         b.String(3, "same").Ref(3).End();
     },
     [](const nrbf::ClassRecord& r) {
         EXPECT_EQ(std::get<std::string>(r.mMembers[1].mValue), "same");
     }},
    {"StringDefinedAfterTheRoot",
     [](StreamBuilder& b) {
         // The reference comes before the string it names, so it can't be resolved at the point
         // where it is read.
         b.Header().Library(2, "L").Class(1, "R", {"x"}, {STRING}).Ref(9).String(9, "later").End();
     },
     [](const nrbf::ClassRecord& r) {
         EXPECT_EQ(std::get<std::string>(r.mMembers[0].mValue), "later");
     }},
    {"NullRuns",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L").Class(1, "R", {"a", "b", "c", "d", "e"},
                                          {STRING, PRIMITIVE_ARRAY, PRIMITIVE_ARRAY, STRING,
                                           PRIMITIVE_ARRAY, INT32, INT32, INT32});
         // The runs cross member boundaries: two nulls for a and b, two for c and d, and a single
         // one for e. The first form keeps its count in a byte, the second in an Int.
         b.Tag(RecordType::ObjectNullMultiple256).Byte(2);
         b.Tag(RecordType::ObjectNullMultiple).Int(2).Null().End();
     },
     [](const nrbf::ClassRecord& r) {
         for (const nrbf::Member& m : r.mMembers) {
             EXPECT_TRUE(m.IsNull()) << m.mName;
         }
     }},
    {"RootWrittenWithClassId",
     [](StreamBuilder& b) {
         // The header names object 6 as the root, yet object 5 comes first and holds 1. Expecting
         // 42 shows that the root is chosen by id and not by position.
         b.Header(6).Library(2, "L").Class(5, "R", {"i"}, {PRIMITIVE, INT32}).Int(1);
         // ClassWithId carries a new id, 6, and the id of an earlier object, 5, whose names and
         // types it reuses; only the value follows.
         b.Tag(RecordType::ClassWithId).Int(6).Int(5).Int(42).End();
     },
     [](const nrbf::ClassRecord& r) { EXPECT_EQ(std::get<int32_t>(r.mMembers[0].mValue), 42); }},
    {"SystemClass",
     [](StreamBuilder& b) {
         // Library id 0 makes Class write a system class record, which names no library, hence the
         // empty library name below.
         b.Header().Class(1, "System.Thing", {"i"}, {PRIMITIVE, INT32}, 0).Int(-9).End();
     },
     [](const nrbf::ClassRecord& r) {
         EXPECT_EQ(r.mClassName, "System.Thing");
         EXPECT_EQ(r.mLibraryName, "");
     }},
    {"LibraryBeforeAMemberValue",
     [](StreamBuilder& b) {
         // The library record stands where the value of x is due. It must neither count as that
         // value nor replace the library of R.
         b.Header().Library(2, "L").Class(1, "R", {"x"}, {STRING}).Library(7, "Other");
         b.String(3, "v").End();
     },
     [](const nrbf::ClassRecord& r) { EXPECT_EQ(r.mLibraryName, "L"); }},
};

// mName becomes the end of the test name, so within a table it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Variants, ReaderLegalTest, testing::ValuesIn(LEGAL_CASES),
                         [](const auto& info) { return std::string(info.param.mName); });

struct BadCase {
    const char* mName;
    std::function<void(StreamBuilder&)> mBuild;
    // Only a part of the message, so wording around it can change without touching the table.
    const char* mErrorPart;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.mName << ", refused with \"" << c.mErrorPart << '"';
}

class ReaderRejectTest : public testing::TestWithParam<BadCase> {};

TEST_P(ReaderRejectTest, RefusesWithAMessage) {
    StreamBuilder b;
    GetParam().mBuild(b);
    const nrbf::ReadResult result = nrbf::Reader::Read(b.Bytes());
    EXPECT_FALSE(result.mRecord);
    // Prints the whole message on a mismatch, since a refusal for the wrong reason counts as a
    // failure too.
    EXPECT_NE(result.mError.find(GetParam().mErrorPart), std::string::npos) << result.mError;
}

const BadCase BAD_CASES[] = {
    {"Empty", [](StreamBuilder&) {}, "empty input"},
    {"NoHeader", [](StreamBuilder& b) { b.Library(2, "L"); }, "header"},
    {"OtherVersion",
     [](StreamBuilder& b) {
         // Spelled out because Header() has version 1.0 built in; the last two Ints are the major
         // and minor version.
         b.Tag(RecordType::SerializedStreamHeader).Int(1).Int(-1).Int(2).Int(0);
     },
     "version 2.0"},
    {"NoEnd", [](StreamBuilder& b) { RootClass(b).String(3, "hi").Int(5).Byte(1).Null(); },
     "no end record"},
    {"RecordWithoutMemberTypes",
     [](StreamBuilder& b) { b.Header().Tag(RecordType::ClassWithMembers).Int(1); },
     "ClassWithMembers (3)"},
    {"ObjectsNestedTooDeep",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L");
         // Class stops where the member value is due, so each further Class record becomes the
         // value of the previous Box's "inner". Forty of them pass the depth limit of 32.
         for (int i = 1; i <= 40; ++i) {
             b.Class(i, "Box", {"inner"}, {OBJECT});
         }
     },
     "nested deeper than 32"},
    {"NegativeArrayLength",
     [](StreamBuilder& b) {
         RootClass(b).Null().Int(5).Byte(1).Ref(4);
         // Built by hand because IntArray takes its length from its values and can't announce a
         // false one.
         b.Tag(RecordType::ArraySinglePrimitive).Int(4).Int(-1).Byte(8);
     },
     "bad array length -1"},
    {"ArrayLongerThanInput",
     [](StreamBuilder& b) {
         RootClass(b).Null().Int(5).Byte(1).Ref(4);
         // Announces 1000 elements, 4000 bytes, and supplies a single one.
         b.Tag(RecordType::ArraySinglePrimitive).Int(4).Int(1000).Byte(8).Int(1);
     },
     "truncated array of 1000"},
    {"HugeArray",
     [](StreamBuilder& b) {
         // 2147483647 four-byte elements would take about 8 GB. The expected message is about the
         // length, not about truncation, so the number itself must be refused.
         b.Header().Tag(RecordType::ArraySinglePrimitive).Int(4).Int(0x7FFFFFFF).Byte(8);
     },
     "bad array length"},
    {"HugeMemberCount",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L").Tag(RecordType::ClassWithMembersAndTypes).Int(1).Str("R");
         // 1073741824 members are announced and not even one name follows.
         b.Int(0x40000000);
     },
     "bad member count"},
    {"HugeStringLength",
     [](StreamBuilder& b) {
         // Each prefix byte carries seven bits, lowest first: four times 0xFF gives 28 set bits
         // and 0x07 adds three more, for a length of 0x7FFFFFFF.
         b.Header().Tag(RecordType::BinaryLibrary).Int(2).Byte(0xFF).Byte(0xFF).Byte(0xFF);
         b.Byte(0xFF).Byte(0x07);
     },
     "longer than"},
    {"BadUtf8",
     [](StreamBuilder& b) { b.Header().Tag(RecordType::BinaryLibrary).Int(2).Byte(1).Byte(0xC0); },
     "UTF-8"},
    {"DanglingReference",
     [](StreamBuilder& b) { RootClass(b).String(3, "hi").Int(5).Byte(1).Ref(99).End(); },
     "missing object 99"},
    {"ReferenceToAString",
     [](StreamBuilder& b) { RootClass(b).String(3, "hi").Int(5).Byte(1).Ref(3).End(); },
     "of another kind"},
    {"DuplicateId",
     [](StreamBuilder& b) { RootClass(b).String(1, "hi").Int(5).Byte(1).Null().End(); },
     "used twice"},
    {"UnknownLibrary",
     [](StreamBuilder& b) {
         // Refers to library 5, but no library record was written.
         b.Header().Class(1, "R", {"i"}, {PRIMITIVE, INT32}, 5);
     },
     "unknown library 5"},
    // The messages name the member or element being read.
    {"TruncatedMemberValue", [](StreamBuilder& b) { RootClass(b).String(3, "hi").Byte(5); },
     "truncated value of member 'i'"},
    {"MemberOfAnUnknownPrimitive",
     [](StreamBuilder& b) {
         // Code 4 is a primitive type the reader has no support for, and the message must name
         // both member and class.
         b.Header().Library(2, "L").Class(1, "R", {"d"}, {PRIMITIVE, 4});
     },
     "member 'd' of class 'R' has unsupported primitive type 4"},
    {"TruncatedArrayElement",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L").Class(1, "R", {"o"}, {OBJECT_ARRAY});
         // Two elements are announced and the input ends before the first.
         b.Tag(RecordType::ArraySingleObject).Int(3).Int(2);
     },
     "truncated value of array element"},
    {"NullRunOverAPrimitive",
     [](StreamBuilder& b) { RootClass(b).Tag(RecordType::ObjectNullMultiple256).Byte(2); },
     "null given for primitive member 'i'"},
    {"NullRunPastTheEnd",
     [](StreamBuilder& b) {
         b.Header().Library(2, "L").Class(1, "R", {"x"}, {STRING});
         // A run of three nulls meets a class with a single member to fill.
         b.Tag(RecordType::ObjectNullMultiple).Int(3);
     },
     "bad null count 3"},
    {"RootIsAString", [](StreamBuilder& b) { b.Header(3).String(3, "alone").End(); },
     "not a class object"},
    {"StringForAnArray",
     [](StreamBuilder& b) {
         // The string is well-formed in itself but stands as the value of an array member.
         b.Header().Library(2, "L").Class(1, "R", {"a"}, {PRIMITIVE_ARRAY, INT32}).String(3, "x");
         b.End();
     },
     "of another kind"},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReaderRejectTest, testing::ValuesIn(BAD_CASES),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST(ReaderTest, RefusesEveryTruncation) {
    const std::vector<uint8_t> stream = ValidStream();
    // Runs from the empty input up to a stream lacking just its last byte, the end record; the
    // full length is left out because it is valid.
    for (size_t length = 0; length < stream.size(); ++length) {
        const nrbf::ReadResult result =
            nrbf::Reader::Read(std::span<const uint8_t>(stream.data(), length));
        EXPECT_FALSE(result.mRecord) << length;
        EXPECT_FALSE(result.mError.empty()) << length;
    }
}

TEST(ReaderTest, SurvivesEveryBitFlip) {
    const std::vector<uint8_t> stream = ValidStream();
    for (size_t bit = 0; bit < stream.size() * 8; ++bit) {
        std::vector<uint8_t> flipped = stream;
        // Counts bits across the whole stream: bit 13 is in byte 13 / 8 = 1, with mask 1 << 5 =
        // 0x20.
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        const nrbf::ReadResult result = nrbf::Reader::Read(flipped);
        // Some flips leave a legal stream, such as one in the value of i, so either outcome passes
        // as long as a refusal comes with a message.
        EXPECT_TRUE(result.mRecord.has_value() || !result.mError.empty()) << bit;
    }
}

TEST(ReaderTest, RefusesInputOverTheLimit) {
    nrbf::Limits limits;
    // The stream header alone takes 17 bytes, a tag and four Ints, so the valid stream is over
    // this limit.
    limits.mMaxInputBytes = 16;
    const nrbf::ReadResult result = nrbf::Reader::Read(ValidStream(), limits);
    EXPECT_FALSE(result.mRecord);
    EXPECT_NE(result.mError.find("exceeds the limit"), std::string::npos) << result.mError;
}

}  // namespace
