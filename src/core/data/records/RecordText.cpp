#include "core/data/records/RecordText.h"

#include "core/data/Constants.h"
#include "engine/base/Strings.h"

namespace orvo::RecordText {

std::string write(std::initializer_list<int64_t> fields) {
  std::string text;
  for (const int64_t field : fields) text += (text.empty() ? "" : RECORD_SEPARATOR) + std::to_string(field);
  return text;
}

void read(const std::string& text, std::initializer_list<int*> fields) {
  auto field = fields.begin();
  for (const std::string& piece : engine::split(text, RECORD_SEPARATOR)) {
    if (field == fields.end()) return;
    **field++ = engine::leadingInt(piece);
  }
}

}  // namespace orvo::RecordText
