"""The parts of bake_sounds.py."""
