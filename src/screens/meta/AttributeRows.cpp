#include "screens/meta/AttributeRows.h"

#include "engine/base/Strings.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

std::string attributeText(int64_t value) {
  return value == 0 ? "--" : format("%lld", static_cast<long long>(value));
}

void nameAttributeRow(Node* row, int kind) {
  if (!row || kind < 0 || kind >= ATTRIBUTE_ROW_COUNT) return;
  UITool::loadImageView(childNamed(row, "icon"), format("planeUI(%d).png", kind + 7), true,
                        PictureSource::Frame);
  UITool::adaptMultiLanguage(childNamed(row, "name"), ATTRIBUTE_ROWS[kind].nameKey);
}

}  // namespace orvo
