#pragma once

// Everything that a subject draws with.
#include <algorithm>
#include <cmath>

#include "pictures/drawing/Dice.h"
#include "pictures/motifs/Faces.h"
#include "pictures/motifs/Figures.h"
#include "pictures/motifs/Fills.h"
#include "pictures/motifs/Flora.h"
#include "pictures/motifs/Ornament.h"
#include "pictures/motifs/Scenery.h"
#include "pictures/subjects/Subjects.h"
