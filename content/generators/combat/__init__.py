"""What heroes fight with, and the faces that snakes make."""

from . import faces


def generate(out):
    faces.generate(out)
