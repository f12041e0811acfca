#pragma once
#include "fehlt/e.h"
