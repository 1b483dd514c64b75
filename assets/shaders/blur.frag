// Blurs a sprite along one direction.
// u_radius: how many pixels the blur reaches to each side.
// u_pixelSize: the size of a pixel in texture coordinates.
// u_direction: (1, 0) across, (0, 1) up and down, or anything between.
// u_weights: one side of the kernel, centre first. It is spread over the radius, however large that is.
// u_algorithm: 0 a steady blur; 1 it grows from half the radius over the effect's time; 2 it clears over that time.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_algorithm;
uniform int u_radius;
uniform vec2 u_pixelSize;
uniform vec2 u_direction;
uniform float u_weights[64];

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec4 v_toSheet;
varying float v_progress;

const int weightCount = 64;

// Stops at the sprite's edges, beyond which lie other frames.
vec4 sheetAt(vec2 coordinate) {
    vec2 opposite = v_toSheet.xy + v_toSheet.zw;
    return texture2D(u_texture, clamp(coordinate, min(v_toSheet.xy, opposite), max(v_toSheet.xy, opposite)));
}

float strength() {
    if (u_algorithm == 1)
        return mix(0.5, 1.0, v_progress);
    return u_algorithm == 2 ? 1.0 - v_progress : 1.0;
}

void main() {
    vec2 reach = vec2(u_direction.x, -u_direction.y) * u_pixelSize * float(u_radius) * strength();
    vec2 stride = reach / float(weightCount - 1);
    vec4 sum = sheetAt(v_texCoord) * u_weights[0];
    for (int i = 1; i < weightCount; ++i)
        sum += (sheetAt(v_texCoord + stride * float(i)) + sheetAt(v_texCoord - stride * float(i))) * u_weights[i];
    gl_FragColor = sum * v_color;
}
