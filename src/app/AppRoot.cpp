#include "app/AppRoot.h"
