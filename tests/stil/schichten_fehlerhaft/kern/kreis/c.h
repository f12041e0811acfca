#pragma once
#include "kreis/d.h"
