#pragma once

// Finding the field a selection stands on: the selection layout asks it for an inline
// object's field, the table-of-contents dialog for the TOC field to edit.

class TdxField;
class TdxSelection;

class TdxFieldController {
public:
  // The field of the selection's start, when the selection ends within that field or
  // right after its result; else none.
  static TdxField* FindFieldBySelection(const TdxSelection& ASelection);
  // As FindFieldBySelection, but when the end lies in another field, the one of the two
  // that contains the other; none when neither does.
  static TdxField* FindTopmostFieldBySelection(const TdxSelection& ASelection);
};
