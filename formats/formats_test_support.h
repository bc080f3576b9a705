// Shared pieces of the format tests: records from JSON text, export contexts and whole outputs
// of a writer.
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api_client.h"
#include "engine/contracts.h"
#include "engine/export_model.h"
#include "engine/time_formatters.h"

namespace quillbox::formats::testing {

namespace json = boost::json;

// The object of a JSON text; fails the test (and gives an empty object) when it is not one.
inline json::object record(std::string_view text) {
  boost::system::error_code error;
  json::value value = json::parse(text, error);
  EXPECT_FALSE(error) << error.message() << " in " << text;
  if (error || !value.is_object()) return {};
  return std::move(value.get_object());
}

// "{CDN}" in `text` replaced by the service's CDN base.
inline std::string withCdn(std::string text) {
  const std::string marker = "{CDN}";
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    text.replace(at, marker.size(), kCdnBase);
  }
  return text;
}

// The context of a server export of channel "general" (id 90, category "Text Channels", id 85)
// in "Example Server" (id 81, an icon), range 2024-01-01 to 2024-01-02, with time formatters of
// `locale`. Read TZ before calling (ScopedEnv does).
inline ExportContext exampleContext(const std::string& locale = "en-US", bool utc = false) {
  ExportContext context;
  context.channel = record(
      R"({"id":"90","type":0,"guild_id":"81","name":"general","parent_id":"85",
          "categoryName":"Text Channels","iconUrl":null})");
  context.guild =
      GuildEntry{"81", "Example Server", std::string(kCdnBase) + "/icons/81/abc.png?size=512"};
  context.rolesMap.emplace();
  context.after = "2024/01/01 00:00:00";
  context.before = "2024/01/02 00:00:00";
  context.locale = locale;
  context.utcNormalization = utc;
  TimeFormatters formatters = makeTimeFormatters(locale, utc);
  context.formatLocalTime = std::move(formatters.localTime);
  context.formatTimeOnly = std::move(formatters.timeOnly);
  return context;
}

// One whole output of `writer`: its preamble, each of `messages` with one render state, and its
// postamble with their count.
inline std::string renderDocument(FormatWriter& writer, const std::vector<json::object>& messages,
                                  const ExportContext& context) {
  std::string out;
  writer.preamble(context, out);
  for (const json::object& message : messages) writer.message(message, context, out);
  writer.postamble(context, static_cast<int64_t>(messages.size()), out);
  return out;
}

}  // namespace quillbox::formats::testing
