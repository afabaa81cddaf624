/*
 * Stores an encoded value behind a header that reveals damage. `flush` puts the header before the
 * record and replaces the file. `data` computes the header again from the record it has read,
 * compares the two and only then decodes. A bad header and an undecodable record both arrive as
 * `DecodeError`, so both end with the file set aside and an empty value.
 */
#include "platform/storage/local_store.h"

#include <algorithm>
#include <array>

#include "platform/storage/amf3_reader.h"

namespace platform {
namespace {

constexpr std::string_view signature = "GDSTORE1";
// 8 + 4 = 12 bytes.
constexpr std::size_t header_size = signature.size() + sizeof(std::uint32_t);

constexpr auto crc_table = [] {
    constexpr std::uint32_t polynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        // The product is either the polynomial or zero, which saves a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) * polynomial);
        table[byte] = crc;
    }
    return table;
}();

std::uint32_t crc32(Bytes bytes) {
    // Starting from all ones lets leading zero bytes affect the checksum.
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) crc = (crc >> 8) ^ crc_table[(crc ^ byte) & 0xFF];
    return ~crc;
}

std::vector<std::uint8_t> header_for(Bytes record) {
    std::vector<std::uint8_t> header(signature.begin(), signature.end());
    const std::uint32_t checksum = crc32(record);
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(checksum >> shift);
    return header;
}

Bytes checked_record(Bytes contents) {
    if (contents.size() < header_size) throw amf3::DecodeError("the header is cut short");
    const Bytes record = contents.subspan(header_size);
    // Signature and checksum are compared together, so a difference in either ends here.
    if (!std::ranges::equal(contents.first(header_size), header_for(record))) {
        throw amf3::DecodeError("the checksum is wrong");
    }
    return record;
}

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& folder, std::string_view name, FileOperations& operations)
    : file_(folder / (std::string(name) + ".store"), operations) {}

amf3::Value LocalStore::data() {
    const auto contents = file_.read();
    if (!contents) return {};
    try {
        return amf3::decode(checked_record(*contents));
    } catch (const amf3::DecodeError& damage) {
        // Moves the damaged bytes away, so that the next `flush` does not overwrite them.
        file_.set_aside(damage.what());
        return {};
    }
}

void LocalStore::flush(Bytes record) {
    std::vector<std::uint8_t> contents = header_for(record);
    contents.insert(contents.end(), record.begin(), record.end());
    file_.replace(contents);
}

}  // namespace platform
