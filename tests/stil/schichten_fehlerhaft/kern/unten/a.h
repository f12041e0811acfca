#pragma once
#include "oben/b.h" // upwards
