// The platform speaks of SDL here, but includes none of it.
#pragma once
