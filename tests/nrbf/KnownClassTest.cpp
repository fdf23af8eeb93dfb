/*
 * Checks that a KnownClass built from a schema gives the same results as the schema itself, in
 * both directions. The write test compares two byte streams directly. The read test runs a table
 * of streams, some matching the schema and some changed in one respect, through both forms of
 * Reader::ReadExpected. Every stream comes from WriteHero, which is driven by whichever schema it
 * is given, so a changed schema is enough to produce a changed stream.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nrbf/KnownClass.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

using nrbf::MemberType;

nrbf::ClassSchema Schema() {
    return {"Hero",
            {{"name", MemberType::String},
             {"hp", MemberType::Int32},
             {"alive", MemberType::Bool},
             {"bag", MemberType::Int32Array}}};
}

// One value a member, of the member's type, in the schema's order.
void WriteHero(nrbf::Writer& writer, const nrbf::ClassSchema& schema) {
    const std::string name = "ゴル";
    const std::vector<int32_t> bag = {3, 1, 4};
    // The loop follows the schema passed in, not Schema(), so reordered, extended and retyped
    // variants need no writing code of their own.
    for (const nrbf::ExpectedMember& member : schema.mMembers) {
        switch (member.mType) {
            case MemberType::String:
                writer.String(&name);
                break;
            case MemberType::Int32:
                writer.Int32(42);
                break;
            case MemberType::Bool:
                writer.Bool(true);
                break;
            case MemberType::Int32Array:
                writer.Int32Array(&bag);
                break;
        }
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper,
    // not the calling test.
    ASSERT_TRUE(writer.Finish());
}

std::vector<uint8_t> Written(const nrbf::ClassSchema& schema, const char* library = "Lib") {
    std::vector<uint8_t> bytes;
    nrbf::Writer writer(bytes, schema, library);
    WriteHero(writer, schema);
    return bytes;
}

TEST(KnownClassTest, WritesTheSameBytesAsTheSchemaAlone) {
    const nrbf::KnownClass known(Schema());
    std::vector<uint8_t> bytes;
    nrbf::Writer writer(bytes, known, "Lib");
    WriteHero(writer, known.GetSchema());
    EXPECT_EQ(bytes, Written(Schema()));
}

// The known layout is a shortcut: every stream reads as it does without it.
TEST(KnownClassTest, ReadsEveryStreamAsTheSchemaDoes) {
    const nrbf::KnownClass known(Schema());
    nrbf::ClassSchema reordered = Schema();
    // Swaps "hp" and "alive", an Int32 and a Bool of different widths, so values taken by fixed
    // position would come out wrong.
    std::swap(reordered.mMembers[1], reordered.mMembers[2]);
    nrbf::ClassSchema extra = Schema();
    extra.mMembers.push_back({"gold", MemberType::Int32});
    nrbf::ClassSchema renamed = Schema();
    renamed.mClassName = "Villain";
    nrbf::ClassSchema retyped = Schema();
    // Only the type of "hp" changes; the class name and member names still match, so the refusal
    // must come from the type.
    retyped.mMembers[1].mType = MemberType::Bool;
    struct Case {
        const char* mName;
        std::vector<uint8_t> mBytes;
        bool mReads;
    };
    std::vector<Case> cases = {
        {"the same class", Written(Schema()), true},
        {"another library name", Written(Schema(), "Mono, Version=1.0"), true},
        {"members in another order", Written(reordered), true},
        {"an extra member", Written(extra), true},
        {"another class", Written(renamed), false},
        {"a member of another type", Written(retyped), false},
    };
    auto cut = Written(Schema());
    // By the layout WriterTest expects, five bytes are the one-byte end record and the last
    // four-byte element of "bag".
    cut.resize(cut.size() - 5);
    cases.push_back({"cut short", cut, false});
    for (const Case& c : cases) {
        const nrbf::ExpectedResult plain = nrbf::Reader::ReadExpected(c.mBytes, Schema());
        const nrbf::ExpectedResult shortcut = nrbf::Reader::ReadExpected(c.mBytes, known);
        // Pins the outcome to the table; comparing the two readers alone would also pass if both
        // were wrong in the same way.
        EXPECT_EQ(shortcut.mOk, c.mReads) << c.mName << ": " << shortcut.mError;
        EXPECT_EQ(shortcut.mOk, plain.mOk) << c.mName;
        EXPECT_EQ(shortcut.mValues, plain.mValues) << c.mName;
        // Compares only whether there is a message, so the two paths may word it differently.
        EXPECT_EQ(shortcut.mError.empty(), plain.mError.empty()) << c.mName;
    }
}

}  // namespace
