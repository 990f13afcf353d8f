/*
 * Splits a section at a paragraph and takes whole sections out of the list, in both cases by
 * moving paragraph borders between neighbours. Sections out of the list are owned by the item, so
 * the same objects go back in. The model hears of an insertion after it and of a removal before
 * it, while the section is still in the list.
 */
#include "model/zaDiveDizu.DocumentModel.History.Section.h"

// TdxSectionInsertedHistoryItem

void TdxSectionInsertedHistoryItem::Execute() {
  FNewSection = Model().CreateSection();
  FNewSection->CopyFrom(*Sections().GetItem(SectionIndex()));
  RedoCore();
}

void TdxSectionInsertedHistoryItem::RedoCore() {
  const int32_t sectionIndex = SectionIndex();
  TdxCustomSection& section = *Sections().GetItem(sectionIndex);
  TdxCustomSection& newSection = *FNewSection;
  // For a section over paragraphs 4 to 9 and FParagraphIndex 6, the new one gets 7 to 9 and the
  // old one keeps 4 to 6. The old end must be read before it is cut below.
  newSection.SetFirstParagraphIndex(FParagraphIndex + 1);
  newSection.SetLastParagraphIndex(section.LastParagraphIndex());
  Sections().Insert(sectionIndex + 1, std::move(FNewSection));
  newSection.SubscribeInnerObjectsEvents();
  section.SetLastParagraphIndex(FParagraphIndex);
  Model().OnSectionInserted(sectionIndex + 1);
}

void TdxSectionInsertedHistoryItem::UndoCore() {
  const int32_t sectionIndex = SectionIndex();
  TdxCustomSection& section = *Sections().GetItem(sectionIndex);
  section.SetLastParagraphIndex(Sections().GetItem(sectionIndex + 1)->LastParagraphIndex());
  Model().OnSectionRemoved(sectionIndex + 1);
  FNewSection = Sections().Extract(sectionIndex + 1);
}

// TdxSectionsDeletedHistoryItem

TdxCustomSection* TdxSectionsDeletedHistoryItem::SectionOrNone(int32_t AIndex) const {
  return AIndex < Sections().GetCount() ? Sections().GetItem(AIndex) : nullptr;
}

void TdxSectionsDeletedHistoryItem::RedoCore() {
  FDeletedSections.clear();
  // Going from the back keeps the remaining indexes valid. Taking out 0-2 and 3-5 in front of 6-8
  // moves the follower's start first to 3, then to 0.
  for (int32_t i = FSectionIndex + FDeletedSectionsCount - 1; i >= FSectionIndex; --i) {
    const int32_t firstParagraphIndex = Sections().GetItem(i)->FirstParagraphIndex();
    Model().OnSectionRemoved(i);
    FDeletedSections.push_back(Sections().Extract(i));
    if (TdxCustomSection* follower = SectionOrNone(i)) follower->SetFirstParagraphIndex(firstParagraphIndex);
  }
}

void TdxSectionsDeletedHistoryItem::UndoCore() {
  for (std::unique_ptr<TdxCustomSection>& section : FDeletedSections) {
    // The last section comes first and each goes in at the same index, ahead of the one before. In
    // that example the follower starts at 6 again once 3-5 is back.
    if (TdxCustomSection* follower = SectionOrNone(FSectionIndex))
      follower->SetFirstParagraphIndex(section->LastParagraphIndex() + 1);
    Sections().Insert(FSectionIndex, std::move(section));
    Model().OnSectionInserted(FSectionIndex);
  }
  FDeletedSections.clear();
}
