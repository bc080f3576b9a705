// The filterable view of a message record (engine/filterable_message.h), for the message
// filter.
#pragma once

#include "engine/filterable_message.h"
#include "formats/record_access.h"

namespace quillbox::formats {

FilterableMessage toFilterableMessage(const json::object& message);

}  // namespace quillbox::formats
