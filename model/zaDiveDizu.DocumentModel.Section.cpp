/*
 * Ties each section of the document to its page header and footer stories and to its formatting
 * blocks. A section holds only indexes into the model's story lists, one per page type, so
 * neighbouring sections with equal indexes share one story and count as linked. A story finds its
 * section by raising an event that subscribed sections answer, and it uses that section to turn
 * its own changes into changes of main story runs. Index changes run through undo items, which put
 * the index into the section and then reset the layout of its run range. Subscriptions must
 * therefore follow the indexes, or a story no longer finds its section.
 */
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <limits>

namespace {

using A = TdxDocumentModelChangeAction;
using H = TzaDiveDizuHeaderFooterType;

// The captions of one story class: first page, all pages alike, odd and even pages.
struct TCaptions {
  const TdxResourceString* First;
  // Serves the odd and the even type alike while the document makes no difference between them.
  const TdxResourceString* Same;
  const TdxResourceString* Odd;
  const TdxResourceString* Even;
};

constexpr TCaptions HeaderCaptions{&szaDiveDizuCaption_FirstPageHeader, &szaDiveDizuCaption_PageHeader,
                                   &szaDiveDizuCaption_OddPageHeader, &szaDiveDizuCaption_EvenPageHeader};
constexpr TCaptions FooterCaptions{&szaDiveDizuCaption_FirstPageFooter, &szaDiveDizuCaption_PageFooter,
                                   &szaDiveDizuCaption_OddPageFooter, &szaDiveDizuCaption_EvenPageFooter};

// The first page type is tested before the document setting, so it keeps its own caption in either
// mode. With the setting off, an even story gets the same caption as an odd one; with it on, they
// differ.
std::u16string CaptionOf(const TCaptions& ACaptions, H AType, bool ADifferentOddAndEvenPages) {
  if (AType == H::First) return GetResString(*ACaptions.First);
  if (!ADifferentOddAndEvenPages) return GetResString(*ACaptions.Same);
  return GetResString(AType == H::Odd ? *ACaptions.Odd : *ACaptions.Even);
}

TdxDocumentModel& ModelOf(const TdxSection& ASection) { return *ASection.GetDocumentModel(); }

// The index counts paragraphs of the main story, not of a header or footer, and must be in range
// because the result is dereferenced unchecked.
const TdxSimpleParagraph& MainParagraph(const TdxDocumentModel& AModel, int32_t AIndex) {
  return *AModel.GetPieceTable()->GetParagraphs()->GetItem(AIndex);
}

}  // namespace

// ---- TdxSectionHeaderFooterBase ----

bool TdxSectionHeaderFooterBase::DifferentOddAndEvenPages() const {
  return static_cast<TdxDocumentModel*>(GetDocumentModel())->DocumentProperties().GetDifferentOddAndEvenPages();
}

// Returns -1 when nobody listens or when the arguments still hold the largest integer, which
// stands for no answer. Handlers lower the value to the smallest index, so a story shared by
// sections 2, 3 and 4 reports 2.
int32_t TdxSectionHeaderFooterBase::RaiseRequestSectionIndex() const {
  if (FOnRequestSectionIndex.Empty()) return -1;
  TdxRequestSectionIndexEventArgs args;
  FOnRequestSectionIndex.Invoke(args);
  return args.SectionIndex() == std::numeric_limits<int32_t>::max() ? -1 : args.SectionIndex();
}

// The result is never negative: an unanswered request becomes 0.
int32_t TdxSectionHeaderFooterBase::GetSectionIndex() const {
  const TdxCustomDocumentModel& model = *GetDocumentModel();
  // While the whole content is being set inside an update, the sections are not asked and the
  // story counts as part of the first one.
  if (model.GetIsUpdateLocked() && model.DeferredChanges() && model.DeferredChanges()->IsSetContentMode()) return 0;
  return std::max(RaiseRequestSectionIndex(), 0);
}

TdxSection* TdxSectionHeaderFooterBase::GetSection() const {
  return static_cast<TdxDocumentModel*>(GetDocumentModel())->GetSections()->GetItem(GetSectionIndex());
}

// Translates a change inside the story into the main story runs of every adjoining section that
// shows it. The arguments matter only as -1 or not: -1 passes through unchanged, any other value
// is replaced. With story indexes 0, 1, 1, 1, 2 in sections 0 to 4, story 1 reports section 1, the
// forward walk stops at section 3, and the range runs from the first run of section 1 to the last
// run of section 3.
std::pair<int32_t, int32_t> TdxSectionHeaderFooterBase::MainStoryRunRange(int32_t AStartRunIndex,
                                                                           int32_t AEndRunIndex) const {
  const auto& model = static_cast<const TdxDocumentModel&>(*GetDocumentModel());
  const TdxSectionCollection& sections = *model.GetSections();
  const int32_t index = GetSectionIndex();
  auto linkedToPrevious = [&](int32_t ASection) {
    // Compares the indexes of this story's own page type only; sections may share the odd header
    // and still have different first page headers. The caller must pass a section above 0, since
    // the one before it is read.
    return GetContainer(*sections.GetItem(ASection)).GetObjectIndexCore(FType) ==
           GetContainer(*sections.GetItem(ASection - 1)).GetObjectIndexCore(FType);
  };
  int32_t start = AStartRunIndex;
  if (start != -1) {
    int32_t first = index;
    while (first > 0 && linkedToPrevious(first)) --first;
    start = MainParagraph(model, sections.GetItem(first)->FirstParagraphIndex()).GetFirstRunIndex();
  }
  int32_t end = AEndRunIndex;
  if (end != -1) {
    int32_t last = index;
    while (last + 1 < sections.GetCount() && linkedToPrevious(last + 1)) ++last;
    end = MainParagraph(model, sections.GetItem(last)->LastParagraphIndex()).GetLastRunIndex();
  }
  return {start, end};
}

void TdxSectionHeaderFooterBase::ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                                              int32_t AEndRunIndex) {
  const auto [start, end] = MainStoryRunRange(AStartRunIndex, AEndRunIndex);
  TdxContentTypeBase::ApplyChanges(AChangeType, start, end);
}

// Splits the work in two, because one action concerns the story's own runs and the rest concern
// the pages that show it.
void TdxSectionHeaderFooterBase::ApplyChangesCore(const TdxDocumentModelChangeActions& AActions,
                                                  int32_t AStartRunIndex, int32_t AEndRunIndex) {
  TdxDocumentModelChangeActions actions = AActions;
  if (actions.Contains(A::SplitRunByCharset)) {
    // Has to run with the untranslated indexes, as these count runs of this story. Excluding it
    // afterwards keeps it from being applied a second time to main story runs.
    TdxContentTypeBase::ApplyChangesCore({A::SplitRunByCharset}, AStartRunIndex, AEndRunIndex);
    actions.Exclude(A::SplitRunByCharset);
  }
  const auto [start, end] = MainStoryRunRange(AStartRunIndex, AEndRunIndex);
  TdxContentTypeBase::ApplyChangesCore(actions, start, end);
}

// The given range is ignored because it lies in the header or footer, where no section begins. The
// modifier is applied to one position at the start of the owning section in the main story
// instead.
void TdxSectionHeaderFooterBase::ApplySectionFormatting(int32_t, int32_t, TdxSectionPropertyModifierBase& AModifier) {
  TdxSection& section = *GetSection();
  GetDocumentModel()->ApplySectionFormatting(
      MainParagraph(ModelOf(section), section.FirstParagraphIndex()).GetLogPosition(), 1, AModifier);
}

// The argument is ignored: a paragraph index of this story means nothing in the main story, so the
// first paragraph of the owning section stands in for it.
int32_t TdxSectionHeaderFooterBase::LookupSectionIndexByParagraphIndex(int32_t) const {
  return GetDocumentModel()->LookupSectionIndexByParagraphIndex(GetSection()->FirstParagraphIndex());
}

std::u16string TdxSectionHeader::GetCaption() const {
  return CaptionOf(HeaderCaptions, Type(), DifferentOddAndEvenPages());
}

// The base class reads the links through this, so that its range walk compares headers with
// headers and footers with footers.
TdxSectionHeadersFootersBase& TdxSectionHeader::GetContainer(TdxSection& ASection) const { return ASection.Headers(); }

std::u16string TdxSectionFooter::GetCaption() const {
  return CaptionOf(FooterCaptions, Type(), DifferentOddAndEvenPages());
}

TdxSectionHeadersFootersBase& TdxSectionFooter::GetContainer(TdxSection& ASection) const { return ASection.Footers(); }

// ---- TdxSectionHeadersFooters ----

template <class T>
void TdxSectionHeadersFooters<T>::SetObjectIndex(TzaDiveDizuHeaderFooterType AType, int32_t AIndex) {
  FIndices[static_cast<size_t>(AType)] = AIndex;
  // The handlers hang on the stories, not on the slots, so a new index needs a new subscription.
  // An unsubscribed section stays unsubscribed.
  if (FSubscribed) SubscribeEvents();
}

// Returns null for an empty slot; callers must check before using the story.
template <class T>
T* TdxSectionHeadersFooters<T>::GetObject(TzaDiveDizuHeaderFooterType AType) const {
  const int32_t index = GetObjectIndex(AType);
  return index == GetInvalidIndex() ? nullptr : GetObjectCache().GetItem(index);
}

// Returns null at either end of the document and for a section that is not in the collection. With
// three sections, a delta of 1 from section 2 gives 3, which is past the end.
template <class T>
TdxSection* TdxSectionHeadersFooters<T>::Neighbour(int32_t ADelta) const {
  const TdxSectionCollection& sections = *ModelOf(*Section()).GetSections();
  const int32_t index = sections.IndexOf(Section());
  if (index < 0 || index + ADelta < 0 || index + ADelta >= sections.GetCount()) return nullptr;
  return sections.GetItem(index + ADelta);
}

// Equal indexes are the whole definition of a link, so two empty slots also count as linked.
// Without a neighbour the answer is false.
template <class T>
bool TdxSectionHeadersFooters<T>::IsLinkedTo(int32_t ADelta, TzaDiveDizuHeaderFooterType AType) const {
  TdxSection* neighbour = Neighbour(ADelta);
  return neighbour && GetObjectProvider(*neighbour).GetObjectIndex(AType) == GetObjectIndex(AType);
}

// Links or unlinks this slot with the neighbour at the given distance, and carries the change on
// to sections on the other side that shared the old story. For indexes 4, 7, 7, linking the middle
// section to the previous one gives 4, 4, 7, and the recursive call then makes it 4, 4, 4.
template <class T>
void TdxSectionHeadersFooters<T>::PerformLink(int32_t ADelta, TzaDiveDizuHeaderFooterType AType, bool ALink) {
  TdxSection* neighbour = Neighbour(ADelta);
  if (!neighbour) return;
  const int32_t neighbourIndex = GetObjectProvider(*neighbour).GetObjectIndex(AType);
  // Already in the wanted state, so no story is created and no undo item is recorded.
  if ((GetObjectIndex(AType) == neighbourIndex) == ALink) return;
  // Must be read before the index changes; afterwards the follower would no longer compare as
  // linked.
  const bool relinkFollower = IsLinkedTo(-ADelta, AType);
  if (ALink)
    ChangeObjectIndex(AType, neighbourIndex);
  else
    ChangeObjectIndex(AType, neighbourIndex == GetInvalidIndex()
                                 ? CreateEmptyObject(AType)
                                 : CreateObjectDeepCopy(*GetObjectCache().GetItem(neighbourIndex)));
  // The follower links back to this section by the same delta and repeats the check for its own
  // follower, so the chain ends at the first section that had a different story.
  if (relinkFollower) GetObjectProvider(*Neighbour(-ADelta)).PerformLink(ADelta, AType, true);
}

// The first page setting belongs to the section, the odd and even setting to the document. The
// first page wins: if a section starts on an even page and both settings are on, the result is the
// first page type.
template <class T>
TzaDiveDizuHeaderFooterType TdxSectionHeadersFooters<T>::CalculateActualObjectType(bool AFirstPageOfSection,
                                                                                    bool AIsEvenPage) const {
  if (AFirstPageOfSection && Section()->GeneralSettings().GetDifferentFirstPage()) return H::First;
  if (AIsEvenPage && ModelOf(*Section()).DocumentProperties().GetDifferentOddAndEvenPages()) return H::Even;
  return H::Odd;
}

// Copies the bare indexes, so both sections then share the same stories and no text is duplicated.
// The indexes have meaning only in the story lists they were taken from.
template <class T>
void TdxSectionHeadersFooters<T>::CopyFrom(const TdxSectionHeadersFooters& ASource) {
  FIndices = ASource.FIndices;
  if (FSubscribed) SubscribeEvents();
}

// Rebuilds the source's stories in this section's own model instead of sharing them. Slots linked
// in the source become links here, others get a new story with copied text, and slots that are
// empty and unlinked are left as they are. The preceding section must have its stories already,
// because a link takes over what it holds.
template <class T>
void TdxSectionHeadersFooters<T>::CopyFrom(TdxSection& ASourceSection) {
  const TdxSectionHeadersFooters& source = GetObjectProvider(ASourceSection);
  for (const H type : HeaderFooterTypes) {
    if (source.IsLinkedToPrevious(type)) {
      LinkToPrevious(type);
    } else if (const T* story = source.GetObject(type)) {
      // Gives the slot a story first, since the next step dereferences it as the copy's target.
      Add(type);
      CopyObjectContent(*story, *GetObject(type));
    }
  }
}

// Can be called repeatedly: it drops the old handlers and starts again from the current indexes.
template <class T>
void TdxSectionHeadersFooters<T>::SubscribeEvents() {
  UnsubscribeEvents();
  // Set after the call above, which clears the flag.
  FSubscribed = true;
  const TStories& stories = GetObjectCache();
  for (const int32_t index : FIndices) {
    // Skips empty slots and indexes that have no story in the list.
    if (index < 0 || index >= stories.GetCount()) continue;
    T* story = stories.GetItem(index);
    // Two slots may hold the same story; one handler per story is enough.
    if (std::any_of(FSubscriptions.begin(), FSubscriptions.end(), [&](const auto& AEntry) { return AEntry.first == story; }))
      continue;
    // The handler captures this object and the list keeps a plain pointer to the story, so the
    // subscription has to end before either of them is destroyed.
    FSubscriptions.emplace_back(story, story->OnRequestSectionIndex().Add([this](TdxRequestSectionIndexEventArgs& AArgs) {
      OnRequestSectionIndex(AArgs);
    }));
  }
}

// Removes by token, so other sections that share a story keep their handlers.
template <class T>
void TdxSectionHeadersFooters<T>::UnsubscribeEvents() {
  for (const auto& [story, token] : FSubscriptions) story->OnRequestSectionIndex().Remove(token);
  FSubscriptions.clear();
  FSubscribed = false;
}

// Takes the minimum, so the order in which sharing sections are called does not matter: answers 3
// and then 2 leave 2, as do 2 and then 3. A section that is still subscribed but no longer in the
// collection is an internal error.
template <class T>
void TdxSectionHeadersFooters<T>::OnRequestSectionIndex(TdxRequestSectionIndexEventArgs& AArgs) const {
  const int32_t index = ModelOf(*Section()).GetSections()->IndexOf(Section());
  if (index < 0) TzaDiveDizuExceptions::ThrowInternalException();
  AArgs.SetSectionIndex(std::min(AArgs.SectionIndex(), index));
}

// The slot is not written here; the executed history item does it, and it keeps both the old and
// the new index.
template <class T>
void TdxSectionHeadersFooters<T>::ChangeObjectIndex(TzaDiveDizuHeaderFooterType AType, int32_t AIndex) {
  TdxDocumentModel& model = ModelOf(*Section());
  InUpdate(model, [&] { model.AddAndExecuteHistoryItem(CreateHistoryItem(AType, GetObjectIndex(AType), AIndex)); });
}

template <class T>
int32_t TdxSectionHeadersFooters<T>::CreateEmptyObject(TzaDiveDizuHeaderFooterType AType) {
  TStories& stories = GetObjectCache();
  // Read before the addition: with five stories in the list the new one gets index 5. This relies
  // on stories being added at the end.
  const int32_t result = stories.GetCount();
  stories.Add(ModelOf(*Section()), AType);
  return result;
}

// The copy keeps the source's page type and is not yet used by a slot; the caller has to store the
// returned index.
template <class T>
int32_t TdxSectionHeadersFooters<T>::CreateObjectDeepCopy(const T& ASource) {
  const int32_t result = CreateEmptyObject(ASource.Type());
  CopyObjectContent(ASource, *GetObjectCache().GetItem(result));
  return result;
}

template <class T>
void TdxSectionHeadersFooters<T>::CopyObjectContent(const T& ASource, T& ATarget) {
  CopyWholeStory(static_cast<TdxSimplePieceTable&>(*ASource.PieceTable()),
                 static_cast<TdxSimplePieceTable&>(*ATarget.PieceTable()));
}

// The member templates are defined in this source file, so the two variants used elsewhere must be
// instantiated here or linking fails.
template class TdxSectionHeadersFooters<TdxSectionHeader>;
template class TdxSectionHeadersFooters<TdxSectionFooter>;

// The derived classes supply what the shared template cannot know: the story list, the undo item
// and the matching container of another section.
TdxSectionHeaders::TStories& TdxSectionHeaders::GetObjectCache() const {
  return ModelOf(*Section()).GetHeaders();
}

std::unique_ptr<TdxHistoryItem> TdxSectionHeaders::CreateHistoryItem(H AType, int32_t APreviousIndex,
                                                                     int32_t ANextIndex) const {
  return std::make_unique<TdxSectionPageHeaderIndexChangedHistoryItem>(*Section(), AType, APreviousIndex, ANextIndex);
}

TdxSectionHeadersFooters<TdxSectionHeader>& TdxSectionHeaders::GetObjectProvider(TdxSection& ASection) const {
  return ASection.Headers();
}

TdxSectionFooters::TStories& TdxSectionFooters::GetObjectCache() const {
  return ModelOf(*Section()).GetFooters();
}

std::unique_ptr<TdxHistoryItem> TdxSectionFooters::CreateHistoryItem(H AType, int32_t APreviousIndex,
                                                                     int32_t ANextIndex) const {
  return std::make_unique<TdxSectionPageFooterIndexChangedHistoryItem>(*Section(), AType, APreviousIndex, ANextIndex);
}

TdxSectionHeadersFooters<TdxSectionFooter>& TdxSectionFooters::GetObjectProvider(TdxSection& ASection) const {
  return ASection.Footers();
}

// ---- the undo items ----

template <class TValue>
TdxSectionHeaderFooterIndexChangedHistoryItem<TValue>::TdxSectionHeaderFooterIndexChangedHistoryItem(
    TdxSection& ASection, TzaDiveDizuHeaderFooterType AType, TValue APreviousIndex, TValue ANextIndex)
    : TdxHistoryItem(ModelOf(ASection).GetPieceTable()),
      FSectionIndex(ASection.GetIndex()),
      FType(AType),
      FPreviousIndex(APreviousIndex),
      FNextIndex(ANextIndex) {}

// The section is looked up by the index stored at creation, so the item must run while the
// sections stand in the same order as then.
template <class TValue>
void TdxSectionHeaderFooterIndexChangedHistoryItem<TValue>::ReplaceHeaderFooter(TValue AIndex) {
  TdxSection& section = *static_cast<TdxDocumentModel*>(GetDocumentModel())->GetSections()->GetItem(FSectionIndex);
  SetCurrentHeaderFooterIndex(section, AIndex);
  ApplyChanges(section);
}

template <class TValue>
void TdxSectionHeaderFooterIndexChangedHistoryItem<TValue>::ApplyChanges(TdxSection& ASection) {
  TdxObtainAffectedRangeEventArgs range;
  ASection.OnObtainAffectedRange(range);
  // A section without paragraphs leaves the range unset. The index has changed by then; only the
  // layout reset is skipped.
  if (range.Start() < 0) return;
  PieceTable()->ApplyChangesCore({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                                  A::ForceResize, A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler},
                                 range.Start(), range.End());
}

template class TdxSectionHeaderFooterIndexChangedHistoryItem<int32_t>;

void TdxSectionPageHeaderIndexChangedHistoryItem::SetCurrentHeaderFooterIndex(TdxSection& ASection, int32_t AIndex) {
  ASection.Headers().SetObjectIndex(FType, AIndex);
}

void TdxSectionPageFooterIndexChangedHistoryItem::SetCurrentHeaderFooterIndex(TdxSection& ASection, int32_t AIndex) {
  ASection.Footers().SetObjectIndex(FType, AIndex);
}

// ---- TdxSection ----

TdxSection::TdxSection(TdxDocumentModel* ADocumentModel)
    : TdxSimpleSection(ADocumentModel),
      FMargins(std::make_unique<TdxSectionMargins>(*ADocumentModel)),
      FColumns(std::make_unique<TdxSectionColumns>(*ADocumentModel)),
      FPage(std::make_unique<TdxSectionPage>(*ADocumentModel)),
      FGeneralSettings(std::make_unique<TdxSectionGeneralSettings>(*ADocumentModel)),
      FPageNumbering(std::make_unique<TdxSectionPageNumbering>(*ADocumentModel)),
      FLineNumbering(std::make_unique<TdxSectionLineNumbering>(*ADocumentModel)),
      FFootNote(std::make_unique<TdxSectionFootNote>(*ADocumentModel)),
      FEndNote(std::make_unique<TdxSectionFootNote>(*ADocumentModel)) {
  // Footnotes and endnotes share one class, so the endnote block has to be moved to its own
  // default item.
  FEndNote->SetIndexInitial(TdxFootNoteInfoCache::DefaultEndNoteItemIndex());
  SubscribeInnerObjectsEvents();
}

// Calls the action with objects of different types, so it must be a generic lambda. A new
// formatting block has to be added here and in the paired version below, or it gets no range
// handler and is not copied.
template <class F>
void TdxSection::ForEachProperties(F&& AAction) const {
  AAction(*FMargins);
  AAction(*FColumns);
  AAction(*FPage);
  AAction(*FGeneralSettings);
  AAction(*FPageNumbering);
  AAction(*FLineNumbering);
  AAction(*FFootNote);
  AAction(*FEndNote);
}

template <class F>
void TdxSection::ForEachPropertiesWith(const TdxSection& ASection, F&& AAction) {
  AAction(*FMargins, *ASection.FMargins);
  AAction(*FColumns, *ASection.FColumns);
  AAction(*FPage, *ASection.FPage);
  AAction(*FGeneralSettings, *ASection.FGeneralSettings);
  AAction(*FPageNumbering, *ASection.FPageNumbering);
  AAction(*FLineNumbering, *ASection.FLineNumbering);
  AAction(*FFootNote, *ASection.FFootNote);
  AAction(*FEndNote, *ASection.FEndNote);
}

TdxDocumentModel* TdxSection::GetDocumentModel() const { return static_cast<TdxDocumentModel*>(DocumentModel()); }

// Another kind of section gives only its base part. Between two full sections the header and
// footer indexes are copied, not the stories.
void TdxSection::CopyFrom(const TdxCustomSection& ASection) {
  if (const auto* section = dynamic_cast<const TdxSection*>(&ASection)) {
    ForEachPropertiesWith(*section, [](auto& ATarget, const auto& ASource) { ATarget.CopyFromCore(ASource); });
    FHeaders.CopyFrom(section->FHeaders);
    FFooters.CopyFrom(section->FFooters);
  }
  TdxSimpleSection::CopyFrom(ASection);
}

// Inserts a new section at the copy manager's target position and fills it from this one. The
// target must be the main story of a full document model; anything else throws before the target
// is changed.
TdxSection* TdxSection::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  auto* target = dynamic_cast<TdxDocumentModel*>(ACopyManager.GetTargetModel());
  if (!target || ACopyManager.TargetPieceTable() != target->GetPieceTable())
    TzaDiveDizuExceptions::ThrowArgumentException(u"copyManager", u"a copy outside a main story");
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  target->InsertSection(position.LogPosition());
  // Looked up only after the insertion, through the paragraph at the target position.
  TdxSection& result =
      *target->GetSections()->GetItem(target->GetPieceTable()->LookupSectionIndexByParagraphIndex(position.ParagraphIndex()));
  result.CopyValuesFrom(*this);
  // The paragraph that ends the section is copied on its own, onto the last paragraph of the new
  // section.
  MainParagraph(ModelOf(*this), LastParagraphIndex())
      .CopyFrom(*target, *target->GetPieceTable()->GetParagraphs()->GetItem(result.LastParagraphIndex()));
  result.CopyHeadersFootersFrom(*this);
  return &result;
}

// Passes the settings by their info values, since the source may belong to another model.
void TdxSection::CopyValuesFrom(const TdxSection& ASection) {
  ForEachPropertiesWith(ASection, [](auto& ATarget, const auto& ASource) { ATarget.CopyFrom(ASource.GetInfo()); });
}

void TdxSection::CopyHeadersFootersFrom(TdxSection& ASection) {
  FHeaders.CopyFrom(ASection);
  FFooters.CopyFrom(ASection);
}

// Covers the runs from the first of the first paragraph to the last of the last one, both
// included. Without paragraphs the arguments stay untouched, which callers detect by a negative
// start.
void TdxSection::OnObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) const {
  if (FirstParagraphIndex() < 0) return;
  const TdxDocumentModel& model = *GetDocumentModel();
  E.SetStart(MainParagraph(model, FirstParagraphIndex()).GetFirstRunIndex());
  E.SetEnd(MainParagraph(model, LastParagraphIndex()).GetLastRunIndex());
}

void TdxSection::SubscribeInnerObjectsEvents() {
  // Without this guard a second call would add every handler twice.
  if (FInnerObjectsSubscribed) return;
  FInnerObjectsSubscribed = true;
  ForEachProperties([this](auto& AProperties) {
    AProperties.OnObtainAffectedRange().Add(
        [this](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) { OnObtainAffectedRange(E); });
  });
}

void TdxSection::UnsubscribeInnerObjectsEvents() {
  FInnerObjectsSubscribed = false;
  // Clears all handlers of these events, including those added by others.
  ForEachProperties([](auto& AProperties) { AProperties.OnObtainAffectedRange().Clear(); });
}

// Until this has run, the stories get no answer from this section, and one that no other section
// answers for falls back to section 0.
void TdxSection::SubscribeHeadersFootersEvents() {
  FHeaders.SubscribeEvents();
  FFooters.SubscribeEvents();
}

void TdxSection::UnsubscribeHeadersFootersEvents() {
  FHeaders.UnsubscribeEvents();
  FFooters.UnsubscribeEvents();
}

// Lists headers before footers and leaves out empty slots. A story linked across sections appears
// in the list of each of them, so a walk over all sections meets it more than once.
std::vector<TdxContentTypeBase*> TdxSection::GetHeadersFooters() const {
  std::vector<TdxContentTypeBase*> result;
  for (const H type : HeaderFooterTypes)
    if (TdxSectionHeader* header = FHeaders.GetObject(type)) result.push_back(header);
  for (const H type : HeaderFooterTypes)
    if (TdxSectionFooter* footer = FFooters.GetObject(type)) result.push_back(footer);
  return result;
}

void TdxSection::AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) const {
  for (const TdxContentTypeBase* story : GetHeadersFooters())
    story->PieceTable()->AddPieceTables(AResult, AIncludeUnreferenced);
}

bool TdxSection::GetHasNonEmptyHeadersOrFooters() const {
  const std::vector<TdxContentTypeBase*> stories = GetHeadersFooters();
  return std::any_of(stories.begin(), stories.end(),
                     [](const TdxContentTypeBase* AStory) { return !AStory->PieceTable()->GetIsEmpty(); });
}

// Returns null while the section does not set its first page apart, even if the slot still holds a
// story.
TdxSectionHeader* TdxSection::GetFirstPageHeader() const {
  return FGeneralSettings->GetDifferentFirstPage() ? GetInnerFirstPageHeader() : nullptr;
}

TdxSectionFooter* TdxSection::GetFirstPageFooter() const {
  return FGeneralSettings->GetDifferentFirstPage() ? GetInnerFirstPageFooter() : nullptr;
}

// With the document setting off, even pages show the odd page header, whatever the even slot
// holds.
TdxSectionHeader* TdxSection::GetEvenPageHeader() const {
  return GetDocumentModel()->DocumentProperties().GetDifferentOddAndEvenPages() ? GetInnerEvenPageHeader()
                                                                                : GetInnerOddPageHeader();
}

TdxSectionFooter* TdxSection::GetEvenPageFooter() const {
  return GetDocumentModel()->DocumentProperties().GetDifferentOddAndEvenPages() ? GetInnerEvenPageFooter()
                                                                                : GetInnerOddPageFooter();
}

int32_t TdxSection::GetIndex() const { return GetDocumentModel()->GetSections()->IndexOf(this); }

TdxSection* TdxSection::GetPreviousSection() const {
  const int32_t index = GetIndex();
  // Index 0 has no predecessor, and the same test covers a section outside the collection.
  return index > 0 ? GetDocumentModel()->GetSections()->GetItem(index - 1) : nullptr;
}

TdxSection* TdxSection::GetNextSection() const {
  const int32_t index = GetIndex();
  const TdxSectionCollection& sections = *GetDocumentModel()->GetSections();
  // The lower bound matters: an index of -1 plus 1 would otherwise return the first section as the
  // successor.
  return index >= 0 && index + 1 < sections.GetCount() ? sections.GetItem(index + 1) : nullptr;
}

// Puts the formatting blocks back on their default cache items; headers and footers keep their
// stories. The two note blocks name their items because one cache holds a default for each.
void TdxSection::Reset() {
  FPage->CopyFromCacheItem(0);
  FMargins->CopyFromCacheItem(0);
  FPageNumbering->CopyFromCacheItem(0);
  FGeneralSettings->CopyFromCacheItem(0);
  FLineNumbering->CopyFromCacheItem(0);
  FColumns->CopyFromCacheItem(0);
  FFootNote->CopyFromCacheItem(TdxFootNoteInfoCache::DefaultFootNoteItemIndex());
  FEndNote->CopyFromCacheItem(TdxFootNoteInfoCache::DefaultEndNoteItemIndex());
}

// With equal widths the stored count decides; otherwise the column list does. A list of two
// columns gives 2 even if the stored count is 3.
int32_t TdxSection::GetActualColumnsCount() const {
  return FColumns->GetEqualWidthColumns() ? FColumns->GetColumnCount()
                                          : static_cast<int32_t>(FColumns->GetColumns().size());
}

// One visible paragraph is enough to make the section visible. A section without paragraphs counts
// as hidden.
bool TdxSection::IsHidden() const {
  if (FirstParagraphIndex() < 0) return true;
  const TdxDocumentModel& model = *GetDocumentModel();
  for (int32_t i = FirstParagraphIndex(); i <= LastParagraphIndex(); ++i)
    if (!MainParagraph(model, i).IsHidden()) return false;
  return true;
}

// ---- TdxSectionProperties ----

TdxSectionProperties::TdxSectionProperties(TdxSection& ASection)
    : FPageWidth(ASection.Page().GetWidth()),
      FPageHeight(ASection.Page().GetHeight()),
      FLeftMargin(ASection.Margins().GetLeft()),
      FRightMargin(ASection.Margins().GetRight()),
      FTopMargin(ASection.Margins().GetTop()),
      FBottomMargin(ASection.Margins().GetBottom()),
      FColumnInfoCollection(ASection.Columns().GetColumns()),
      FEqualWidthColumns(ASection.Columns().GetEqualWidthColumns()),
      FColumnCount(ASection.Columns().GetColumnCount()),
      FSection(&ASection),
      FSpace(ASection.Columns().GetSpace()) {}

// The column list and count are read from the section itself, the other values from the given
// object, so the section must still exist.
TdxSectionProperties::TdxSectionProperties(const TdxSectionProperties& ASectionProperties)
    : FPageWidth(ASectionProperties.FPageWidth),
      FPageHeight(ASectionProperties.FPageHeight),
      FLeftMargin(ASectionProperties.FLeftMargin),
      FRightMargin(ASectionProperties.FRightMargin),
      FTopMargin(ASectionProperties.FTopMargin),
      FBottomMargin(ASectionProperties.FBottomMargin),
      FColumnInfoCollection(ASectionProperties.FSection->Columns().GetColumns()),
      FEqualWidthColumns(ASectionProperties.FEqualWidthColumns),
      FColumnCount(ASectionProperties.FSection->Columns().GetColumnCount()),
      FSection(ASectionProperties.FSection),
      FSpace(ASectionProperties.FSpace) {}

void TdxSectionProperties::CopyToSection(TdxSection& ASection) const {
  ASection.Margins().SetLeft(FLeftMargin);
  ASection.Margins().SetRight(FRightMargin);
  ASection.Margins().SetTop(FTopMargin);
  ASection.Margins().SetBottom(FBottomMargin);
  TdxSectionColumns& columns = ASection.Columns();
  // The column settings depend on each other, so they are set within one update of the columns
  // object; margins and page size are set one by one outside it.
  InUpdate(columns, [&] {
    columns.SetColumns(FColumnInfoCollection);
    columns.SetColumnCount(FColumnCount);
    columns.SetEqualWidthColumns(FEqualWidthColumns);
    columns.SetSpace(FSpace);
  });
  ASection.Page().SetWidth(FPageWidth);
  ASection.Page().SetHeight(FPageHeight);
}
