#pragma once

#include "platform/Platform.Culture.h"

#include <string_view>

namespace velmo::test {

// The current culture of one locale for the scope's lifetime (on the main thread).
class TCultureScope {
public:
  explicit TCultureScope(std::string_view ALocale) : FSaved(*TdxCultureController::CurrentCulture()) {
    TdxCultureController::SetCurrentLocale(ALocale);
  }
  ~TCultureScope() { TdxCultureController::SetCurrentCulture(FSaved); }
  TCultureScope(const TCultureScope&) = delete;
  TCultureScope& operator=(const TCultureScope&) = delete;

private:
  TdxCultureInfo FSaved;
};

}  // namespace velmo::test
