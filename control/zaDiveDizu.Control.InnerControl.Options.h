#pragma once

// How the inner control answers changed options: which layout work each group of
// options asks for.

#include "foundation/zaDiveDizu.Options.Core.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"

#include <span>
#include <vector>

class IdxBatchUpdatable;
class TdxDocumentModel;

enum class TdxOptionsReactionKind : uint8_t {
  // The main story's changes over all its runs.
  ApplyChanges,
  ApplyFontAndForeColor,
  // Every story checked again from its first run to its last.
  ResetSpellCheck,
};

struct TdxOptionsReaction {
  TzaDiveDizuOptionsActions Options;
  TdxOptionsReactionKind Kind;
  TdxDocumentModelChangeActions Changes;
};

std::span<const TdxOptionsReaction> InnerControlOptionsReactions();
// The reactions whose options AChanged touches, in table order.
std::vector<const TdxOptionsReaction*> OptionsReactionsFor(const TzaDiveDizuOptionsActions& AChanged);

// Inside the server's and the model's update brackets, closed also when a step raises.
void ApplyOptionsChanges(IdxBatchUpdatable& AServer, TdxDocumentModel& AModel,
                         const TdxDocumentModelChangeActions& AChanges);
void ResetSpellCheckOfAllStories(TdxDocumentModel& AModel);
