// Box blur: averages a sampleNum x sampleNum grid spread over blurRadius pixels.
#version 100
precision mediump float;

varying vec2 uv;
varying vec4 tint;

uniform sampler2D picture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

// GLSL ES wants constant loop bounds.
const int MAX_SAMPLES = 16;

void main() {
  float count = clamp(floor(sampleNum), 1.0, float(MAX_SAMPLES));
  vec2 stride = 2.0 * blurRadius / count / resolution;
  vec2 first = uv - stride * (count - 1.0) / 2.0;
  vec4 sum = vec4(0.0);
  for (int row = 0; row < MAX_SAMPLES; ++row) {
    if (float(row) >= count) break;
    for (int column = 0; column < MAX_SAMPLES; ++column) {
      if (float(column) >= count) break;
      sum += texture2D(picture, first + stride * vec2(column, row));
    }
  }
  gl_FragColor = tint * sum / (count * count);
}
