#pragma once

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

namespace velmo::test {

// The page the controller tests lay out on: 12000 × 16000 twips with 1000-twip margins.
inline void SetTestPage(TdxDocumentModel& AModel) {
  TdxSection& section = *AModel.GetSections()->First();
  InModelUpdate(AModel, [&] {
    section.Page().SetWidth(12000);
    section.Page().SetHeight(16000);
    for (auto setter : {&TdxSectionMargins::SetLeft, &TdxSectionMargins::SetRight, &TdxSectionMargins::SetTop,
                        &TdxSectionMargins::SetBottom})
      (section.Margins().*setter)(1000);
  });
}

}  // namespace velmo::test
