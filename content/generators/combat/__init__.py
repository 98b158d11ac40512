"""What heroes fight with, and the faces that snakes make."""

from . import faces, skills


def generate(out):
    faces.generate(out)
    skills.generate(out)
