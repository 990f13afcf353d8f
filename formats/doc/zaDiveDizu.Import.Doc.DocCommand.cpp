/*
 * Parses a grpprl into command objects, runs them against the records of a property container, and
 * turns operands back into modifier bytes. Reading goes in three steps: each modifier is located
 * and given to a command from the opcode registry, the commands' change actions decide which
 * records the container needs, and the commands then execute in file order. The container makes a
 * missing record from the document model's defaults and keeps an existing one, so several lists
 * can add to the same container. Writing runs the other way: an operand-form base encodes its
 * value, and one shared function puts the opcode and any size field in front.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"
#include "formats/doc/zaDiveDizu.Import.Doc.TableOperands.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint16_t ReadTablePropertiesOpcode = 0x646B;
// This opcode and the next have a 2-byte size field instead of the single size byte of the other
// variable-size operands, so they are tested by value before the general rule.
constexpr uint16_t TableDefinition10Opcode = 0xD606;
constexpr uint16_t TableDefinitionOpcode = 0xD608;
constexpr uint16_t ChangeTabsCloseOpcode = 0xC615;

// Operand sizes of the fixed forms by spra; 6 is variable.
constexpr std::array<size_t, 8> FixedOperandSizes{1, 1, 2, 4, 2, 2, 0, 3};

// Where the operand starts and how long it is; nothing when the grpprl ends first.
struct TOperandPlace {
  // Index into the grpprl of the first operand byte, after any size field that does not belong to
  // the operand.
  size_t Start;
  size_t Length;
};

// APos is the position just after the opcode. Only the bytes needed to work out the size are
// checked here; the operand itself may still run past the end, so callers compare Start + Length
// with the grpprl size before using it.
std::optional<TOperandPlace> LocateOperand(std::span<const uint8_t> AGrpprl, uint16_t AOpcode, size_t APos) {
  const size_t n = AGrpprl.size();
  if (AOpcode == TableDefinition10Opcode || AOpcode == TableDefinitionOpcode) {
    if (APos + 2 > n) return std::nullopt;
    const uint16_t size = DocReadUInt16(AGrpprl, APos);
    // The stored size is one more than the number of operand bytes: 21 means 20 bytes follow. A
    // stored 0 is taken as an empty operand, since subtracting 1 would wrap round to a huge
    // length.
    return TOperandPlace{APos + 2, size == 0 ? 0u : size - 1u};
  }
  // The top three bits of the opcode select the size: 0x646B >> 13 is 3, which gives 4 bytes. The
  // table's entry for 6 is never used, because HasVariableSize has already sent those opcodes down
  // the variable path.
  if (!TdxDocCommandHelper::HasVariableSize(AOpcode)) return TOperandPlace{APos, FixedOperandSizes[AOpcode >> 13]};
  if (APos >= n) return std::nullopt;
  const uint8_t size = AGrpprl[APos];
  // Here 255 is not a length but a sign that the size must be worked out from the two counts
  // inside the operand.
  if (AOpcode == ChangeTabsCloseOpcode && size == 255) {
    // The deleted part holds cDel positions and cDel tolerances, the added part cAdd
    // positions and cAdd descriptors.
    const size_t deleted = DocReadByte(AGrpprl, APos + 1);
    // Skips the size byte, the cDel byte and 4 bytes for each deleted tab to reach cAdd. With cDel
    // = 2 it lies at APos + 10.
    const size_t addedAt = APos + 1 + 1 + 4 * deleted;
    if (addedAt >= n) return std::nullopt;
    // The 2 stands for the count bytes themselves, which stay part of the operand. With cDel = 2
    // and cAdd = 3 the length is 2 + 8 + 9 = 19.
    return TOperandPlace{APos + 1, 2 + 4 * deleted + 3 * size_t{AGrpprl[addedAt]}};
  }
  return TOperandPlace{APos + 1, size};
}

}  // namespace

// ---- commands and operand forms ----

void TdxDocCommand::WriteSingleModifier(TdxDocBinaryWriter& AWriter, std::span<const uint8_t> AOperand) const {
  // The size field is chosen from GetOpcode(), so an operand-form base passes bare operand bytes
  // and serves fixed and variable opcodes alike.
  AWriter.WriteBytes(TdxDocCommandHelper::CreateSinglePropertyModifier(GetOpcode(), AOperand));
}

void TdxDocCommandBoolPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  const uint8_t value = FValue ? 1 : 0;
  WriteSingleModifier(AWriter, {&value, 1});
}

// Each known toggle does two things: it changes the value and marks whether the record uses it.
// Invert counts as a used value, while Keep clears the use mark.
void TdxDocCommandBoolWrapperPropertyValueBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  switch (FValue) {
    case TdxDocToggle::False:
      SetValueFalse(AContainer);
      SetUseValueTrue(AContainer);
      break;
    case TdxDocToggle::True:
      SetValueTrue(AContainer);
      SetUseValueTrue(AContainer);
      break;
    case TdxDocToggle::Keep:
      LeaveValue(AContainer);
      SetUseValueFalse(AContainer);
      break;
    case TdxDocToggle::Invert:
      InverseValue(AContainer);
      SetUseValueTrue(AContainer);
      break;
    default:
      break;
  }
}

void TdxDocCommandBoolWrapperPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  // The raw toggle byte goes out as it was read, so Keep and Invert survive a read and write
  // instead of collapsing to true or false.
  WriteSingleModifier(AWriter, {&FValue, 1});
}

void TdxDocCommandBytePropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  // Goes through the virtual GetValue rather than FValue, so a derived command that overrides it
  // decides which byte is written.
  const uint8_t value = GetValue();
  WriteSingleModifier(AWriter, {&value, 1});
}

void TdxDocCommandShortPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  // The cast keeps the low 16 bits, so -1 is written as 0xFFFF and Read, which is signed, gives -1
  // again.
  operand.WriteUInt16(static_cast<uint16_t>(FValue));
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandXASPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  // Only the upper end is limited; negative lengths pass through. Without the limit, 40000 would
  // be written as a 16-bit pattern that the signed Read takes as -25536.
  operand.WriteUInt16(static_cast<uint16_t>(std::min(FValue, MaxXAS)));
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandIntPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  operand.WriteInt32(FValue);
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandColorBase::Write(TdxDocBinaryWriter& AWriter) const {
  WriteSingleModifier(AWriter, FColorReference.GetBytes());
}

void TdxDocCommandShadingPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  FShadingDescriptor.Write(operand);
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandShading80PropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  FShadingDescriptor.Write(operand);
  WriteSingleModifier(AWriter, operand.Bytes());
}

// Byte 0 is the unit type code and bytes 1 and 2 are the signed value. The value stays in the
// file's units here; conversion waits until Execute.
TdxWidthUnitOperand TdxWidthUnitOperand::FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex) {
  TdxWidthUnitOperand result;
  result.FType = TdxWidthUnitCalculator::CalcWidthUnitType(DocReadByte(AData, AStartIndex));
  result.FValue = DocReadInt16(AData, AStartIndex + 1);
  return result;
}

TdxWidthUnitOperand TdxWidthUnitOperand::NonNegativeFromByteArray(std::span<const uint8_t> AData, size_t AStartIndex) {
  TdxWidthUnitOperand result = FromByteArray(AData, AStartIndex);
  result.FValue = std::max(result.FValue, 0);
  return result;
}

std::array<uint8_t, TdxWidthUnitOperand::Size> TdxWidthUnitOperand::GetBytes() const {
  // An Auto width carries no amount, so its value bytes are written as 0 whatever FValue holds.
  const auto value = static_cast<uint16_t>(FType == TdxWidthUnitType::Auto ? 0 : FValue);
  // Low byte first: a value of 1440 (0x05A0) gives A0 05 after the type code.
  return {static_cast<uint8_t>(TdxWidthUnitCalculator::CalcWidthUnitTypeCode(FType)), static_cast<uint8_t>(value),
          static_cast<uint8_t>(value >> 8)};
}

// The writing counterpart of Execute's conversion: only ModelUnits values are turned into twips
// and limited to MaxXAS, Nil is forced to 0, and values of other types are copied unconverted.
void TdxWidthUnitOperand::ConvertFromWidthUnitInfo(const TdxWidthUnitInfo& AInfo,
                                                   const IdxDocumentModelUnitConverter& AUnitConverter) {
  FType = AInfo.GetType();
  switch (FType) {
    case TdxWidthUnitType::Nil: FValue = 0; break;
    case TdxWidthUnitType::ModelUnits:
      FValue = std::min(AUnitConverter.ModelUnitsToTwips(AInfo.GetValue()), TdxDocCommandXASPropertyValueBase::MaxXAS);
      break;
    default: FValue = AInfo.GetValue(); break;
  }
}

// The conversion replaces FValue in place, before the leaf sees it, so it must run once per
// command read. Traverse meets this by executing freshly parsed commands a single time.
void TdxDocCommandWidthUnitPropertyValueBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  if (FWidthUnit.FType == TdxWidthUnitType::ModelUnits)
    FWidthUnit.FValue = AContainer.UnitConverter().TwipsToModelUnits(FWidthUnit.FValue);
  ApplyWidthOperand(AContainer);
}

void TdxDocCommandWidthUnitPropertyValueBase::Write(TdxDocBinaryWriter& AWriter) const {
  WriteSingleModifier(AWriter, FWidthUnit.GetBytes());
}

// ---- info records ----

std::unique_ptr<TdxCharacterInfo> TdxCharacterInfo::CreateDefault(const TdxDocumentModel& ADocumentModel) {
  auto result = std::make_unique<TdxCharacterInfo>();
  result->FFormattingOptions =
      TdxSimpleDocumentCache::Of(ADocumentModel).CharacterFormattingCache().GetDefaultItem().Options();
  return result;
}

std::unique_ptr<TdxParagraphInfo> TdxParagraphInfo::CreateDefault(const TdxDocumentModel& ADocumentModel) {
  const auto& cache = TdxSimpleDocumentCache::Of(ADocumentModel);
  auto result = std::make_unique<TdxParagraphInfo>();
  result->FFormattingInfo.CopyFrom(cache.ParagraphFormattingCache().GetDefaultItem().Info());
  result->FTabInfo.CopyFrom(cache.TabFormattingInfoCache().GetDefaultItem());
  // The style index starts at the model's default paragraph style, so a list without a style
  // modifier still ends up with that style.
  result->FParagraphStyleIndex = ADocumentModel.GetParagraphStyles()->DefaultItemIndex();
  return result;
}

std::unique_ptr<TdxFrameInfo> TdxFrameInfo::CreateDefault(const TdxDocumentModel& ADocumentModel) {
  auto result = std::make_unique<TdxFrameInfo>();
  result->FFormattingInfo.CopyFrom(TdxDocumentCache::Of(ADocumentModel).ParagraphFrameFormattingInfoCache().GetDefaultItem());
  return result;
}

std::unique_ptr<TdxSectionInfo> TdxSectionInfo::CreateDefault(const TdxDocumentModel& ADocumentModel) {
  const auto& cache = TdxDocumentCache::Of(ADocumentModel);
  auto result = std::make_unique<TdxSectionInfo>();
  result->FColumnsInfo.CopyFrom(cache.ColumnsInfoCache().GetDefaultItem());
  result->FMarginsInfo.CopyFrom(cache.MarginsInfoCache().GetDefaultItem());
  result->FPageInfo.CopyFrom(cache.PageInfoCache().GetDefaultItem());
  result->FGeneralSectionInfo.CopyFrom(cache.GeneralSectionInfoCache().GetDefaultItem());
  // Must follow the CopyFrom above, which would otherwise put the document default's alignment
  // back over Top.
  result->FGeneralSectionInfo.SetVerticalTextAlignment(TdxVerticalAlignment::Top);
  result->FPageNumberingInfo.CopyFrom(cache.PageNumberingInfoCache().GetDefaultItem());
  result->FLineNumberingInfo.CopyFrom(cache.LineNumberingInfoCache().GetDefaultItem());
  // Footnote and endnote defaults sit in the same cache under different indices, so the two lines
  // differ only in the index they ask for.
  result->FFootNote.CopyFrom(cache.FootNoteInfoCache().GetItem(TdxFootNoteInfoCache::DefaultFootNoteItemIndex()));
  result->FEndNote.CopyFrom(cache.FootNoteInfoCache().GetItem(TdxFootNoteInfoCache::DefaultEndNoteItemIndex()));
  return result;
}

TdxDocTableInfo::TdxDocTableInfo(TdxCustomPieceTable* APieceTable)
    : FTableDefinition(std::make_unique<TdxTableDefinitionOperand>()),
      FTableProperties(std::make_unique<TdxTableProperties>(APieceTable)) {
  FTableProperties->InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  // Done after the layout is set, so that Fixed stays as a starting value and not as a property
  // some modifier has asked for.
  FTableProperties->ResetAllUse();
}

// Defined here and not in the header, where the operand type is only forward-declared: unique_ptr
// needs the complete type to delete it.
TdxDocTableInfo::~TdxDocTableInfo() = default;

// Stores a copy and destroys the previous definition, so a reference obtained earlier from
// GetTableDefinition no longer holds after this call.
void TdxDocTableInfo::SetTableDefinition(const TdxTableDefinitionOperand& AValue) {
  FTableDefinition = std::make_unique<TdxTableDefinitionOperand>(AValue);
}

TdxTableRowInfo::TdxTableRowInfo(TdxCustomPieceTable* APieceTable)
    : FTableRowProperties(std::make_unique<TdxTableRowProperties>(APieceTable)) {
  // Starts with no property marked as used, so that the marks found later come from the row's
  // modifiers.
  FTableRowProperties->ResetAllUse();
}

// Out of line for the same reason as the table record's destructor: the row's lists own operands
// of types the header only forward-declares.
TdxTableRowInfo::~TdxTableRowInfo() = default;

void TdxTableRowInfo::SetTableAutoformatLookSpecifier(const TLP& AValue) {
  FTableAutoformatLookSpecifier = std::make_unique<TLP>(AValue);
}

TdxTableCellInfo::TdxTableCellInfo(TdxCustomPieceTable* APieceTable, IdxCellPropertiesOwner& AOwner)
    : FTableCellProperties(std::make_unique<TdxTableCellProperties>(APieceTable, AOwner)) {
  FTableCellProperties->ResetAllUse();
  // Reserves capacity only; the list still starts empty and can grow beyond it.
  FCellColors.reserve(64);
}

// ---- container ----

TdxDocPropertyContainer::TdxDocPropertyContainer(TdxDocCommandFactoryBase& AFactory,
                                                 const IdxDocumentModelUnitConverter& AUnitConverter)
    : FFactory(&AFactory), FUnitConverter(&AUnitConverter) {}

TdxDocPropertyContainer::~TdxDocPropertyContainer() = default;

// The container leaves the mapping from change actions to records to its factory. It keeps only
// pointers to the factory and the unit converter, so both must outlive it.
void TdxDocPropertyContainer::Update(const TdxChangeActionTypes& AChangeActions) {
  FFactory->UpdatePropertyContainer(*this, AChangeActions);
}

// Looks at the records alone. A container whose plain fields were changed, such as FIsDeleted or
// FDataStreamOffset, still counts as empty while it has no record.
bool TdxDocPropertyContainer::IsEmpty() const {
  return !FCharacterInfo && !FParagraphInfo && !FFrameInfo && !FSectionInfo && !FTableInfo && !FTableRowInfo &&
         !FTableCellInfo;
}

namespace {

// AMake runs only when the pointer is null, so a record that exists is returned with everything
// earlier commands wrote into it.
template <class T, class TMake>
T& Ensure(std::unique_ptr<T>& AInfo, TMake AMake) {
  if (!AInfo) AInfo = AMake();
  return *AInfo;
}

}  // namespace

TdxCharacterInfo& TdxDocPropertyContainer::CharacterInfo() {
  return Ensure(FCharacterInfo, [this] { return TdxCharacterInfo::CreateDefault(FFactory->Model()); });
}
TdxParagraphInfo& TdxDocPropertyContainer::ParagraphInfo() {
  return Ensure(FParagraphInfo, [this] { return TdxParagraphInfo::CreateDefault(FFactory->Model()); });
}
TdxFrameInfo& TdxDocPropertyContainer::FrameInfo() {
  return Ensure(FFrameInfo, [this] { return TdxFrameInfo::CreateDefault(FFactory->Model()); });
}
TdxSectionInfo& TdxDocPropertyContainer::SectionInfo() {
  return Ensure(FSectionInfo, [this] { return TdxSectionInfo::CreateDefault(FFactory->Model()); });
}
TdxDocTableInfo& TdxDocPropertyContainer::TableInfo() {
  return Ensure(FTableInfo, [this] { return std::make_unique<TdxDocTableInfo>(FFactory->Model().GetMainPart()); });
}
TdxTableRowInfo& TdxDocPropertyContainer::TableRowInfo() {
  return Ensure(FTableRowInfo, [this] { return std::make_unique<TdxTableRowInfo>(FFactory->Model().GetMainPart()); });
}
TdxTableCellInfo& TdxDocPropertyContainer::TableCellInfo() {
  return Ensure(FTableCellInfo, [this] {
    // The document model is passed a second time as the owner of the cell properties.
    return std::make_unique<TdxTableCellInfo>(FFactory->Model().GetMainPart(), FFactory->Model());
  });
}

// ---- factory ----

std::unique_ptr<TdxDocPropertyContainer> TdxDocCommandFactoryBase::CreatePropertyContainer(
    const TdxChangeActionTypes& AChangeActions) {
  // The new container points back to this factory and later asks it for defaults and updates, so
  // the factory must live at least as long.
  auto result = std::make_unique<TdxDocPropertyContainer>(*this, FModel->UnitConverter());
  UpdatePropertyContainer(*result, AChangeActions);
  return result;
}

namespace {

// Goes first in the registry, so that index 0 is the empty command and the zero-filled index sends
// every unregistered opcode to it.
constexpr auto EmptyRegistration = DocCommandRegistrations<TdxDocCommandEmpty>();

// The registry and an index from every 16-bit opcode to its registration (0: none).
struct TRegistry {
  std::vector<TdxDocCommandRegistration> Items;
  std::vector<uint16_t> IndexByOpcode = std::vector<uint16_t>(std::numeric_limits<uint16_t>::max() + 1u, 0);

  TRegistry() {
    for (auto family : {std::span<const TdxDocCommandRegistration>(EmptyRegistration), DocCharacterCommands(),
                        DocParagraphCommands(), DocTableCommands(), DocSectionCommands()})
      Items.insert(Items.end(), family.begin(), family.end());
    // Starts at 1 to leave slot 0 to the empty command. If an opcode appears twice, the later
    // registration overwrites the earlier one. Indices are stored in 16 bits, which limits the
    // registry to 65,536 items.
    for (size_t i = 1; i < Items.size(); ++i) IndexByOpcode[Items[i].Opcode] = static_cast<uint16_t>(i);
  }
};

const TRegistry& Registry() {
  // Built on the first call and shared from then on; the language guarantees a single
  // initialization even when several threads arrive together.
  static const TRegistry registry;
  return registry;
}

}  // namespace

std::unique_ptr<TdxDocCommand> TdxDocCommandFactory::CreateCommand(uint16_t AOpcode) const {
  const auto& registry = Registry();
  // Needs no range check: the index has an entry for each 16-bit value, and an entry of 0 yields
  // an empty command, so the result is never null.
  return registry.Items[registry.IndexByOpcode[AOpcode]].Create();
}

std::span<const TdxDocCommandRegistration> TdxDocCommandFactory::Registrations() { return Registry().Items; }

bool TdxDocCommandFactory::IsRegistered(uint16_t AOpcode) {
  // Opcode 0 needs its own test because its index is 0, the same value that marks an opcode
  // without a registration.
  return AOpcode == 0 || Registry().IndexByOpcode[AOpcode] != 0;
}

// The accessors are called for their side effect of making the record, and the references are
// dropped. The action None matches no branch, so empty commands add no record.
void TdxDocCommandFactory::UpdatePropertyContainer(TdxDocPropertyContainer& AContainer,
                                                   const TdxChangeActionTypes& AChangeActions) const {
  using A = TdxChangeActionType;
  const auto has = [&](A AAction) { return AChangeActions.Contains(AAction); };
  if (has(A::Character)) AContainer.CharacterInfo();
  if (has(A::Paragraph)) AContainer.ParagraphInfo();
  // The frame-anchor commands of tables write into both the table and the frame record.
  if (has(A::Table) || has(A::Frame)) AContainer.FrameInfo();
  if (has(A::Section)) AContainer.SectionInfo();
  if (has(A::TableCell)) AContainer.TableCellInfo();
  if (has(A::TableRow)) AContainer.TableRowInfo();
  if (has(A::Table)) AContainer.TableInfo();
}

// ---- parsing ----

size_t TdxDocCommandHelper::FittingModifiersSize(std::span<const uint8_t> AGrpprl, size_t AMaxSize) {
  size_t pos = 0;
  while (pos + 2 <= AGrpprl.size()) {
    const auto place = LocateOperand(AGrpprl, DocReadUInt16(AGrpprl, pos), pos + 2);
    if (!place) break;
    const size_t end = place->Start + place->Length;
    // A modifier cut off by the end of the grpprl ends the run just like one that crosses the
    // limit.
    if (end > AGrpprl.size() || end > AMaxSize) break;
    pos = end;
  }
  return pos;
}

TdxDocCommands TdxDocCommandHelper::CreateDocCommands(std::span<const uint8_t> AGrpprl,
                                                      const TdxDocCommandFactoryBase& AFactory) {
  TdxDocCommands result;
  size_t pos = 0;
  // Asks for at least one byte after the opcode, since each operand form takes up at least a value
  // byte or a size byte.
  while (pos + 2 < AGrpprl.size()) {
    const uint16_t opcode = DocReadUInt16(AGrpprl, pos);
    const auto place = LocateOperand(AGrpprl, opcode, pos + 2);
    // Without a complete operand the start of the next modifier is unknown, so parsing stops here
    // and the commands read so far are kept.
    if (!place || place->Start + place->Length > AGrpprl.size()) break;
    // An unregistered opcode yields an empty command and still moves pos past its operand, so the
    // modifiers after it are read correctly.
    auto command = AFactory.CreateCommand(opcode);
    // The operand is a view into AGrpprl without its size field, so a command has to copy what it
    // needs beyond the life of those bytes.
    command->Read(AGrpprl.subspan(place->Start, place->Length));
    result.push_back(std::move(command));
    pos = place->Start + place->Length;
    // The table properties in the data stream replace the rest of the list.
    if (opcode == ReadTablePropertiesOpcode) break;
  }
  return result;
}

TdxChangeActionTypes TdxDocCommandHelper::GetChangeActions(const TdxDocCommands& ACommands) {
  TdxChangeActionTypes result;
  for (const auto& command : ACommands) result.Include(command->GetChangeAction());
  return result;
}

void TdxDocCommandHelper::Execute(const TdxDocCommands& ACommands, TdxDocPropertyContainer& AContainer,
                                  TdxDocBinaryReader* ADataStreamReader) {
  // List order matters: when two commands set the same property, the later one has the last word.
  for (const auto& command : ACommands) command->Execute(AContainer, ADataStreamReader);
}

std::unique_ptr<TdxDocPropertyContainer> TdxDocCommandHelper::Traverse(std::span<const uint8_t> AGrpprl,
                                                                       TdxDocCommandFactoryBase& AFactory,
                                                                       TdxDocBinaryReader* ADataStreamReader) {
  const auto commands = CreateDocCommands(AGrpprl, AFactory);
  // All commands are parsed before the container is made, because the set of records depends on
  // the change actions of the whole list.
  auto result = AFactory.CreatePropertyContainer(GetChangeActions(commands));
  Execute(commands, *result, ADataStreamReader);
  return result;
}

void TdxDocCommandHelper::Traverse(std::span<const uint8_t> AGrpprl, TdxDocPropertyContainer& AContainer,
                                   TdxDocBinaryReader* ADataStreamReader) {
  const auto commands = CreateDocCommands(AGrpprl, AContainer.Factory());
  // Adds only the records this list needs and the container lacks, so properties from earlier
  // lists remain and this list's commands apply on top of them.
  AContainer.Update(GetChangeActions(commands));
  Execute(commands, AContainer, ADataStreamReader);
}

std::vector<uint8_t> TdxDocCommandHelper::CreateSinglePropertyModifier(uint16_t AOpcode,
                                                                       std::span<const uint8_t> AOperand) {
  TdxDocBinaryWriter writer;
  writer.WriteUInt16(AOpcode);
  // Tested before HasVariableSize, which is also true for this opcode and would give it a one-byte
  // size. An operand of 20 bytes gets the size 21, which LocateOperand turns back into 20.
  if (AOpcode == TableDefinitionOpcode)
    writer.WriteUInt16(static_cast<uint16_t>(AOperand.size() + 1));  // its size counts itself
  else if (HasVariableSize(AOpcode))
    writer.WriteByte(static_cast<uint8_t>(AOperand.size()));
  // Fixed-size opcodes reach this point with no size field, so the operand must have exactly the
  // length its opcode implies. For the one-byte size form it must be at most 255 bytes long.
  writer.WriteBytes(AOperand);
  return writer.Bytes();
}
