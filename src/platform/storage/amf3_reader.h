#pragma once

#include <stdexcept>

#include "platform/embedded_files.h"
#include "platform/storage/amf3_value.h"

namespace platform::amf3 {

/// The bytes are no AMF 3 value, or one beyond the reader's bounds.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decodes the value at the start of `bytes`, or throws `DecodeError`.
///
/// Any input is safe. The depth and the size of the result are bounded as if every reference were written
/// out, and a reference to an array or object from within itself reads as nothing, as does a text that is
/// not UTF-8.
Value decode(Bytes bytes);

}  // namespace platform::amf3
