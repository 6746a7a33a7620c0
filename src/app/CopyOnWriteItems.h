#pragma once
#include "app/ErasureItem.h"

// Whether a file or folder item of the list lies on a volume that does not overwrite a file's
// data in place (copy-on-write): an overwrite there writes new blocks, so the confirmation says
// before the start that such items are not reported erased. Each folder is asked once.
bool listReachesCopyOnWrite(const ErasureItem *head);
