// Views benchmarks follow.
