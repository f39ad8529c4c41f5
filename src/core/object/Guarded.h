#pragma once

#include "core/object/FunctionRef.h"

class Object;

/// Runs a callback so that an exception is logged and ends that call only. The log names `culprit`, if given.
void RunGuarded(FunctionRef<void()> callback, const Object* culprit = nullptr);
