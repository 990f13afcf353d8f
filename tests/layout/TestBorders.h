/*
 * Builds a border for layout tests from its style, by default 10 wide and opaque black.
 */
#pragma once

#include "model/zaDiveDizu.DocumentModel.Borders.h"

namespace velmo::test {

inline TdxBorderInfo Border(TdxBorderLineStyle AStyle, int32_t AWidth = 10, TdxAlphaColor AColor = 0xFF000000) {
  TdxBorderInfo result;
  result.SetStyle(AStyle);
  result.SetWidth(AWidth);
  result.SetColor(AColor);
  return result;
}

}  // namespace velmo::test
