#include "kreis/c.h"
