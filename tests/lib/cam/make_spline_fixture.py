#!/usr/bin/python3
"""Writes data/spline_clamped.json: 720 random drive cam values over one
360-unit cycle and the clamped cubic spline through them, as SciPy's
CubicSpline(bc_type='clamped') evaluates it at the positions j / N * 360.
Run once with python3-scipy installed; the tests read the committed file."""

import json
import os

import numpy as np
from scipy.interpolate import CubicSpline

POINTS = 720
SAMPLES = 1440

rng = np.random.default_rng(54)
values = np.round(rng.uniform(-5000.0, 5000.0, POINTS), 3)
x = np.arange(POINTS) * (360.0 / (POINTS - 1))
spline = CubicSpline(x, values, bc_type="clamped")
positions = np.arange(SAMPLES) / SAMPLES * 360.0
expected = spline(positions)

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "spline_clamped.json")
with open(out, "w") as f:
    json.dump({"samples": SAMPLES, "values": [float(v) for v in values],
               "expected": [float(v) for v in expected]}, f, indent=0)
    f.write("\n")
