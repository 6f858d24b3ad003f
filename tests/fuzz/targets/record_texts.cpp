// One saved text read by every record that reads one, as a damaged store would hand it to any
// of them. Each record reads and writes its text from one field list, so what it writes reads
// back into the same record: a second write gives the same text.
#include "core/data/records/UD_Common.h"
#include "core/data/records/UD_Equip.h"
#include "core/data/records/UD_Guide.h"
#include "core/data/records/UD_Level.h"
#include "core/data/records/UD_Task.h"
#include "core/data/records/User.h"
#include "fuzz/support/FuzzTarget.h"

namespace {

template <typename Record>
void readAndWrite(const std::string& text, const char* name) {
  Record record;
  record.init(text);
  const std::string written = record.toString();
  Record again;
  again.init(written);
  fuzzsupport::fuzzCheck(again.toString() == written,
                         std::string(name) + " reads back what it wrote: " + written);
}

}  // namespace

FUZZ_TARGET(input) {
  readAndWrite<orvo::User>(input, "User");
  readAndWrite<orvo::UD_Equip>(input, "UD_Equip");
  readAndWrite<orvo::UD_Level>(input, "UD_Level");
  readAndWrite<orvo::UD_Guide>(input, "UD_Guide");
  readAndWrite<orvo::UD_Task>(input, "UD_Task");
  readAndWrite<orvo::UD_Material>(input, "UD_Material");
  readAndWrite<orvo::UD_Common>(input, "UD_Common");
  readAndWrite<orvo::OrvoTimer>(input, "OrvoTimer");
}
