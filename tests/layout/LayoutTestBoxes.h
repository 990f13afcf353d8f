#pragma once

// Boxes for layout tests: a box of a kind over a range of one run with its bounds.

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include <memory>

template <class T = TdxTextBox>
std::unique_ptr<T> NewBox(const TdxFormatterPosition& AStart, const TdxFormatterPosition& AEnd,
                          const TdxRect& ABounds = {}) {
  auto box = std::make_unique<T>();
  box->SetStartPos(AStart);
  box->SetEndPos(AEnd);
  box->SetBounds(ABounds);
  return box;
}
