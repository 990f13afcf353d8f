#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"

// Every field is a plain value, so the copy is the member-wise one.
void TdxPageSetupInfo::CopyFrom(const TdxPageSetupInfo& AInfo) {
  *this = AInfo;
}
