/*
 * Checks the AMF3 writer and reader against data spelt out byte by byte. Listings of hexadecimal
 * pairs and quoted text become raw bytes through bytes(), and decoded() passes these on to the
 * reader. Writer tests compare the bytes produced, while reader tests look up values in the
 * decoded tree. Input that must be refused is matched by a part of the error's message.
 */
#include <gmock/gmock.h>

#include "platform/storage/amf3_reader.h"
#include "platform/storage/amf3_writer.h"
#include "support/files.h"

namespace {

using namespace platform::amf3;

/// Bytes from hexadecimal pairs and 'quoted text', set apart by spaces.
std::string bytes(const std::string& listing) {
    // Words are split at white space, so quoted text cannot contain a space.
    std::string result;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        if (word.front() == '\'') {
            result += word.substr(1, word.size() - 2);
        } else {
            result += static_cast<char>(std::stoi(word, nullptr, 16));
        }
    }
    return result;
}

Value decoded(const std::string& listing) {
    return decode(bytes_of(bytes(listing)));
}

std::string repeated(const std::string& listing, int count) {
    std::string result;
    while (count-- > 0) result += listing + ' ';
    return result;
}

/// An array of `count` arrays, each of which holds `width` references to the one before it.
std::string reference_ladder(int count, int width) {
    std::ostringstream listing;
    // A header is twice the length plus one, where the low bit marks a value given in place. It is
    // written as a single byte, so count and width must stay below 64.
    listing << std::hex << "09 " << 2 * count + 1 << " 01  09 01 01 ";
    for (int rung = 1; rung < count; ++rung) {
        listing << "09 " << 2 * width + 1 << " 01 ";
        // The outer array is object 0 and the empty first rung is object 1. Rung 1 is therefore
        // object 2 and refers to object 1, written as 2 * 1 = 02.
        for (int copy = 0; copy < width; ++copy) listing << "09 " << 2 * rung << ' ';
    }
    return listing.str();
}

TEST(Amf3, NumbersTakeTheirShortestExactForm) {
    // The cases lie on both sides of each change in length: 7, 14 and 21 bits, then the ends of
    // the signed 29-bit range. For example, 128 is 1 * 128 + 0 and becomes 81 00. Whole numbers
    // beyond that range, and fractions, take the marker 05 and eight bytes of a double.
    const std::pair<double, const char*> cases[] = {
        {0, "04 00"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16383, "04 ff 7f"},
        {16384, "04 81 80 00"},
        {2097151, "04 ff ff 7f"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {268435456, "05 41 b0 00 00 00 00 00 00"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {-268435457, "05 c1 b0 00 00 01 00 00 00"},
        {1.5, "05 3f f8 00 00 00 00 00 00"},
    };
    for (const auto& [number, listing] : cases) {
        Writer writer;
        writer.number(number);
        EXPECT_EQ(string_of(writer.take_bytes()), bytes(listing)) << number;
        EXPECT_EQ(decoded(listing).number(), number);
    }
}

TEST(Amf3, WriterUsesNoReferences) {
    Writer writer;
    writer.begin_array(3);
    writer.undefined();
    // The second object equals the first, so a writer that used references would shorten its keys,
    // text or traits.
    for (int copy = 0; copy < 2; ++copy) {
        writer.begin_object();
        writer.key("name");
        writer.text("Ян");
        writer.end_object();
    }
    EXPECT_EQ(string_of(writer.take_bytes()),
              bytes("09 07 01 00 " + repeated("0a 0b 01 09 'name' 06 09 'Ян' 01", 2)));
}

TEST(Amf3, ReadsStringTraitAndObjectReferences) {
    // The strings are numbered Cls 0, a 1, hi 2 and b 3, so 06 04 means hi and the key 06 means b.
    // The list is object 0 and the first object is object 1, hence 0a 02.
    const Value list = decoded(
        "09 09 01 "
        "0a 1b 07 'Cls' 03 'a'  06 05 'hi'  03 'b' 04 02 01 "  // Sealed a, dynamic b.
        "0a 01  06 04  06 04 03 01 "                           // The same traits, "hi" and "b".
        "0a 02 "                                               // The first object again.
        "09 00");                                              // The list itself.
    for (const int index : {0, 1, 2}) {
        EXPECT_EQ(list[index]["a"].text(), "hi");
        EXPECT_EQ(list[index]["b"].number(), index == 1 ? 3 : 2);
    }
    // An array that contains itself is not followed, which keeps the decoded tree free of cycles.
    EXPECT_EQ(list[3].array(), nullptr);
}

TEST(Amf3, ReadsArraysWithHolesAndIndexNames) {
    // Three dense values fill indexes 0 to 2, and the name 5 adds 0x32 = 50 at index 5. The name
    // 6x merely begins with a digit, so index 6 has to stay a hole.
    const Value array = decoded("09 07  03 '5' 04 32  15 '4000000000' 04 01  05 '6x' 04 01  01  00 01 04 14");
    for (const int hole : {0, 1, 3, 4, 6}) EXPECT_FALSE(array[hole].number()) << hole;
    EXPECT_EQ(array[2].number(), 20);
    EXPECT_EQ(array[5].number(), 50);
}

TEST(Amf3, OtherTypesReadAsNothingAndKeepTheirPlaceAmongReferences) {
    for (const std::string other :
         {"07 03 'x'", "08 01 00 00 00 00 00 00 00 00", "0b 03 'x'", "0c 05 01 02", "0d 03 00 00 00 00 07",
          "0e 03 00 00 00 00 07", "0f 03 00 00 00 00 00 00 00 00 00", "10 03 00 03 '*' 03",
          "11 03 00 04 01 02"}) {
        // The list is object 0, the other value object 1 and the small array object 2. The closing
        // 09 04 finds that array only if the reader has counted the value it could not use.
        const Value list = decoded("09 07 01 " + other + " 09 03 01 04 2a  09 04");
        EXPECT_FALSE(list[0].number()) << other;
        EXPECT_EQ(list[2][0].number(), 42) << other;
    }
}

TEST(Amf3, OnlyUtf8IsText) {
    EXPECT_EQ(decoded("06 15 'aЯ€😀'").text(), "aЯ€😀");
    // In order: a lone continuation byte, a lead byte at the end, a lead byte before a plain
    // letter, an overlong zero, a surrogate, and a code point above 10FFFF. They decode without an
    // error but give no text.
    for (const char* broken :
         {"06 03 80", "06 03 d0", "06 05 d0 41", "06 05 c0 80", "06 07 ed a0 80", "06 09 f4 90 80 80"}) {
        EXPECT_FALSE(decoded(broken).text()) << broken;
    }
}

TEST(Amf3, RefusesWhatIsBrokenOrBoundless) {
    // Huge claimed lengths must fail as cut short. A reference counts with the depth of what it
    // leads to: two nests of 40 pass the limit only because the second ends in a reference to the
    // first. Size is counted unfolded too: the ladder of 30 rungs takes under a kilobyte but
    // stands for about 10^29 values, and 8191 uses of one text of 8191 bytes make some 67 million
    // bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"", "cut short"},
        {"0a 0b 01 03 'a' 05 3f f8", "cut short"},
        {"06 ff ff ff ff 'a'", "cut short"},
        {"09 ff ff ff ff 01 00", "cut short"},
        {"0a ff ff ff f3 01 03 'a'", "cut short"},
        {"12 01", "no known type"},
        {"06 00", "leads nowhere"},
        {"09 02", "leads nowhere"},
        {"0a 01", "leads nowhere"},
        {"0a 07 03 'X'", "of its own"},
        {repeated("09 03 01", 100'000), "too deeply"},
        {"09 03 01  09 05 01 " + repeated("09 03 01", 40) + "00 " + repeated("09 03 01", 40) + "09 04",
         "too deeply"},
        {reference_ladder(30, 10), "too large"},
        {"09 ff 7f 01 06 ff 7f " + repeated("61", 8191) + repeated("06 00", 8190), "too large"},
    };
    for (const auto& [listing, reason] : cases) {
        EXPECT_THAT([&listing = listing] { decoded(listing); },
                    testing::ThrowsMessage<DecodeError>(testing::HasSubstr(reason)))
            << listing.substr(0, 40);
    }
}

}  // namespace
