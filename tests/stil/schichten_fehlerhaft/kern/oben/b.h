#pragma once
#include "unten/a.h"
