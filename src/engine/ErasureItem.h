#pragma once
// The item type lives beside the erasure-item list in the service layer; this name is kept for
// the erasure thread's header until it includes that one.
#include "app/ErasureItem.h"
